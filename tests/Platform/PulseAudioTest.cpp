/*
 * Checks the conversion between raw volumes and percents as plain arithmetic, then drives
 * PulseAudioClient against a real server that the fixture starts for the test at hand. Client
 * calls return at once and answer through callbacks, so a test queues requests with Answer or Flag
 * callbacks and then waits, which turns the event loop until the answer is in. Changes are
 * confirmed by reading the value back through the client or, for balance, through the server's own
 * command output. The last tests cover a server that stops and returns, and an address with no
 * server behind it.
 */
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/PulseAudio.h"
#include "harness/PulseServer.h"

namespace {

// Cases are written as fractions of the norm. If it is 65536, the 37 % case below is 655 * 37 +
// 200 = 24435, or 37.28 %, which must read as 37 and not be rounded up.
constexpr std::uint32_t norm = PulseAudio::normalVolume;

TEST(PulseAudioVolume, PercentsFromRawVolumes)
{
    const struct
    {
        std::uint32_t raw;
        int percent;
    } cases[] = {
        {0, 0}, {norm, 100}, {norm / 2, 50}, {norm / 100 * 37 + 200, 37},
        {norm + norm / 2, 100},          // boosted to 150 % reads as the top of the scale
        {std::numeric_limits<std::uint32_t>::max(), 0}, // the server's "invalid"
    };
    for (const auto &c : cases)
        EXPECT_EQ(PulseAudio::percentFromVolume(c.raw), c.percent) << c.raw;
}

// Finite input outside 0 to 100 is clamped to the nearer end, so 150 gives the norm and -3 gives
// 0.
TEST(PulseAudioVolume, RawVolumesFromPercents)
{
    EXPECT_EQ(PulseAudio::volumeFromPercent(0), 0u);
    EXPECT_EQ(PulseAudio::volumeFromPercent(100), norm);
    EXPECT_EQ(PulseAudio::volumeFromPercent(150), norm);
    EXPECT_EQ(PulseAudio::volumeFromPercent(-3), 0u);
    EXPECT_EQ(PulseAudio::volumeFromPercent(50), norm / 2);
    // NaN and infinity yield no value at all; infinity is not treated as a very large percent and
    // clamped to the norm.
    EXPECT_FALSE(PulseAudio::volumeFromPercent(std::nan("")));
    EXPECT_FALSE(PulseAudio::volumeFromPercent(std::numeric_limits<double>::infinity()));
    // Setting a percent and reading it back must not drift, which ties the rounding of the two
    // conversions together. With a norm of 65536, 33 % is 21626.88: cut to 21626 it is just under
    // 33 % and would read as 32 if the way back cut as well.
    for (int p = 0; p <= 100; ++p)
        EXPECT_EQ(PulseAudio::percentFromVolume(*PulseAudio::volumeFromPercent(p)), p);
}

// Waits for one answer and hands it back.
template <typename T>
struct Answer
{
    // The outer optional tells whether the callback ran, the inner one whether it brought a value.
    // An empty inner one is a real answer: the request failed or found nothing.
    std::optional<std::optional<T>> value;
    auto reply()
    {
        // The callback writes through this pointer, so the Answer must stay in place until it has
        // been called.
        return [this](std::optional<T> v) { value = std::move(v); };
    }
    std::optional<T> wait()
    {
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has a
        // result. A timeout therefore also returns nullopt, but marks the test as failed, which
        // tells it from an empty answer.
        EXPECT_TRUE(QTest::qWaitFor([this] { return value.has_value(); }, 5000));
        return value.value_or(std::nullopt);
    }
};

// The counterpart of Answer for calls that only report success. wait() gives false for a refusal
// and for a timeout alike, and the failed EXPECT marks the timeout.
struct Flag
{
    std::optional<bool> value;
    PulseAudio::Done done()
    {
        return [this](bool ok) { value = ok; };
    }
    bool wait()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return value.has_value(); }, 5000));
        return value.value_or(false);
    }
};

// The devices are loaded before the defaults that name them. The sinks' order matters too: the
// tests expect airpods at index 0 and speakers at index 1. The default is the second sink, so a
// client that just took the first one would be caught.
const char *const kScript =
    "load-module module-null-sink sink_name=airpods sink_properties=\"device.description='AirPods Pro' "
    "device.class=sound device.bus=bluetooth\"\n"
    "load-module module-null-sink sink_name=speakers sink_properties=\"device.description='Built-in Speakers' "
    "device.class=sound device.bus=pci\"\n"
    "load-module module-null-source source_name=mic\n"
    "set-default-sink speakers\n"
    "set-default-source mic\n";

class PulseAudioServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(PulseServer::installed()) << "pulseaudio and pulseaudio-utils are needed (scripts/setup.sh)";
        ASSERT_TRUE(server.start());
    }

    // Only the first line of the output is kept, the one with the channels' percents. If the
    // command fails the result is empty, and the caller's search for a percent then fails too.
    QString sinkVolumes(const QString &sink)
    {
        const QString all = server.command({QStringLiteral("get-sink-volume"), sink}).value_or(QString());
        return all.section(QLatin1Char('\n'), 0, 0);
    }

    PulseServer server{QString::fromLatin1(kScript)};
    // Belongs to the fixture and so outlives the clients and answers local to a test body; no
    // answer is dropped because its context went early.
    QObject context;
};

TEST_F(PulseAudioServer, ReadsDevicesDefaultsAndStreams)
{
    PulseAudioClient client({server.address(), std::chrono::milliseconds(5000)});
    Answer<PulseAudio::ServerInfo> info;
    Answer<QList<PulseAudio::Device>> sinks;
    Answer<PulseAudio::Device> mic;
    client.serverInfo(&context, info.reply());
    client.sinks(&context, sinks.reply());
    // Three requests are under way before the first wait, so their answers must each find their
    // own callback.
    client.source(PulseAudio::defaultSource, &context, mic.reply());

    EXPECT_EQ(info.wait(), (PulseAudio::ServerInfo{QStringLiteral("speakers"), QStringLiteral("mic")}));
    const auto list = sinks.wait();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ(list->at(0).name, QStringLiteral("airpods"));
    EXPECT_EQ(list->at(0).description, QStringLiteral("AirPods Pro"));
    EXPECT_EQ(list->at(0).properties.value(QStringLiteral("device.bus")), QStringLiteral("bluetooth"));
    EXPECT_EQ(list->at(1).properties.value(QStringLiteral("device.class")), QStringLiteral("sound"));
    EXPECT_EQ(list->at(1).volume, 100);
    const auto source = mic.wait();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->name, QStringLiteral("mic"));
    EXPECT_FALSE(source->muted);

    ASSERT_TRUE(server.playStream(QStringLiteral("Spotify"), QStringLiteral("spotify")));
    Answer<QList<PulseAudio::Stream>> streams;
    client.playbackStreams(&context, streams.reply());
    const auto playing = streams.wait();
    ASSERT_TRUE(playing);
    ASSERT_EQ(playing->size(), 1);
    EXPECT_EQ(playing->at(0).properties.value(QStringLiteral("application.name")), QStringLiteral("Spotify"));
    EXPECT_TRUE(playing->at(0).hasVolume);

    Answer<PulseAudio::Device> missing;
    // An unknown name must still be answered, with an empty value; silence would fail inside
    // wait().
    client.sink(QStringLiteral("no-such-sink"), &context, missing.reply());
    EXPECT_FALSE(missing.wait());
}

// Calls are carried out in the order made: a read sent right after a set, without waiting for
// the set's answer, already sees it.
TEST_F(PulseAudioServer, ReadsAfterSetsSeeThem)
{
    PulseAudioClient client({server.address(), std::chrono::milliseconds(5000)});
    Flag set, mute, sinkSwitch;
    Answer<PulseAudio::Device> speakers, mic;
    Answer<PulseAudio::ServerInfo> info;
    client.setSinkVolume(PulseAudio::defaultSink, 37, &context, set.done());
    client.sink(PulseAudio::defaultSink, &context, speakers.reply());
    client.setSourceMute(PulseAudio::defaultSource, true, &context, mute.done());
    client.source(PulseAudio::defaultSource, &context, mic.reply());
    // The switch is queued after the volume calls, so defaultSink in those still means speakers.
    client.setDefaultSink(QStringLiteral("airpods"), &context, sinkSwitch.done());
    client.serverInfo(&context, info.reply());

    EXPECT_TRUE(set.wait());
    // value_or puts a default device in place of a missing answer, so a failed read shows as a
    // wrong value and does not dereference an empty optional.
    EXPECT_EQ(speakers.wait().value_or(PulseAudio::Device()).volume, 37);
    EXPECT_TRUE(mute.wait());
    EXPECT_TRUE(mic.wait().value_or(PulseAudio::Device()).muted);
    EXPECT_TRUE(sinkSwitch.wait());
    EXPECT_EQ(info.wait().value_or(PulseAudio::ServerInfo()).defaultSink, QStringLiteral("airpods"));
}

TEST_F(PulseAudioServer, WholePercentsReadBackAndBalanceIsKept)
{
    PulseAudioClient client({server.address(), std::chrono::milliseconds(5000)});
    for (int percent : {0, 1, 33, 64, 99, 100}) {
        Flag set;
        Answer<PulseAudio::Device> read;
        client.setSourceVolume(PulseAudio::defaultSource, percent, &context, set.done());
        client.source(PulseAudio::defaultSource, &context, read.reply());
        EXPECT_TRUE(set.wait());
        EXPECT_EQ(read.wait().value_or(PulseAudio::Device()).volume, percent);
    }

    // Left louder than right: a new volume scales both, the louder one reads as the volume.
    ASSERT_TRUE(server.command({QStringLiteral("set-sink-volume"), QStringLiteral("speakers"), QStringLiteral("100%"),
                                QStringLiteral("50%")}));
    // The louder channel goes from 100 to 60, a factor of 0.6, so the other goes from 50 to 30.
    // The two spaces in the strings searched for come from the output padding percents to three
    // places.
    Flag set;
    client.setSinkVolume(QStringLiteral("speakers"), 60, &context, set.done());
    EXPECT_TRUE(set.wait());
    const QString volumes = sinkVolumes(QStringLiteral("speakers"));
    EXPECT_TRUE(volumes.contains(QLatin1String("/  60%")) && volumes.contains(QLatin1String("/  30%"))) << qPrintable(volumes);

    Flag refused;
    client.setSinkVolume(QStringLiteral("speakers"), std::nan(""), &context, refused.done());
    EXPECT_FALSE(refused.wait());
}

TEST_F(PulseAudioServer, ServerGoneIsQuietAndReconnectsAfterTheInterval)
{
    // The interval is short so that the test can wait it out: 1600 ms below is just past 1500.
    PulseAudioClient client({server.address(), std::chrono::milliseconds(1500)});
    Answer<PulseAudio::ServerInfo> before;
    client.serverInfo(&context, before.reply());
    ASSERT_TRUE(before.wait());

    server.stop();
    // With the server gone, a read and a set must both still be answered, one empty and one false,
    // and not be left hanging.
    Answer<QList<PulseAudio::Device>> sinks;
    Flag set;
    client.sinks(&context, sinks.reply());
    client.setSinkMute(PulseAudio::defaultSink, true, &context, set.done());
    EXPECT_FALSE(sinks.wait());
    EXPECT_FALSE(set.wait());

    ASSERT_TRUE(server.start());
    // Within the interval of the last attempt nothing is tried; after it, the next call connects.
    QTest::qWait(1600);
    Answer<QList<PulseAudio::Device>> again;
    client.sinks(&context, again.reply());
    const auto list = again.wait();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2);
}

TEST(PulseAudioClient, NoServerAnswersNothingAndNoAnswerOnceTheContextIsGone)
{
    PulseAudioClient client({QStringLiteral("unix:/nonexistent/tamsel-test/native"), std::chrono::milliseconds(5000)});
    QObject context;
    Answer<PulseAudio::ServerInfo> info;
    client.serverInfo(&context, info.reply());
    // The callback must come from the event loop even when failure is known at once, so callers
    // can finish their own setup first.
    EXPECT_FALSE(info.value) << "never answered from inside the call";
    EXPECT_FALSE(info.wait());

    bool answered = false;
    {
        // The context dies before the event loop runs again, so the answer is still pending at
        // that moment.
        QObject gone;
        client.sinks(&gone, [&](auto) { answered = true; });
    }
    // Turns the event loop long enough for a wrongly kept callback to show itself.
    QTest::qWait(200);
    EXPECT_FALSE(answered);
}

} // namespace
