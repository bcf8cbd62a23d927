/*
 * Runs AudioOutputs and MicControl through a real PulseAudioClient against a PulseServer that the
 * fixture starts for each test. The pactl command gives a second view of that server: a service's
 * change is looked up with pactl, and a change made with pactl must reach the service through an
 * announcement. Answers cross process borders here, so the tests poll with qWaitFor up to a time
 * limit. What a service shows at once is checked without waiting.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Widgets/Audio/AudioOutputs.h"
#include "Widgets/Audio/MicControl.h"
#include "harness/PulseServer.h"
#include "harness/TempConfig.h"

// The audio tiles' services against a real sound server of the test's own.
namespace {

// Null sinks and a null source stand in for hardware. Their device.class is set to sound, since a
// sink of class abstract is left out of the device list. The inner single quotes keep the
// descriptions, which hold a space, in one piece. The speakers start as default, so that switching
// to the AirPods is a real change.
const char *const kScript =
    "load-module module-null-sink sink_name=airpods sink_properties=\"device.description='AirPods Pro' "
    "device.class=sound device.bus=bluetooth\"\n"
    "load-module module-null-sink sink_name=speakers sink_properties=\"device.description='Laptop Speakers' "
    "device.class=sound device.bus=pci\"\n"
    "load-module module-null-source source_name=mic\n"
    "set-default-sink speakers\n"
    "set-default-source mic\n";

class AudioServerTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test starts without a server.
    void SetUp() override
    {
        ASSERT_TRUE(PulseServer::installed()) << "pulseaudio and pulseaudio-utils are needed (scripts/setup.sh)";
        ASSERT_TRUE(server.start());
        prefs.setEnabledWidgets({WidgetKind::audioOutput, WidgetKind::micMute});
    }

    AudioOutputs::Options outputOptions()
    {
        AudioOutputs::Options options;
        options.audio = &client;
        options.prefs = &prefs;
        // Answers at once with no players. Spotify still gets its row in the test below, so it
        // does not depend on this lookup.
        options.findPlayers = [](QObject *, std::function<void(AppVolumes::Players)> done) { done({}); };
        return options;
    }
    MicControl::Options micOptions()
    {
        MicControl::Options options;
        options.audio = &client;
        options.prefs = &prefs;
        options.defaults = &UserDefaults::standard();
        return options;
    }
    // Callers that change something test the optional for success. Callers that poll use
    // value_or(""), so a missing answer counts as "not yet" and the wait goes on.
    std::optional<QString> pactl(const QStringList &arguments) { return server.command(arguments); }

    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    // Must stay above client, whose initialiser asks for the address. That happens before SetUp()
    // starts the server, so the address has to be known without it running. The reverse order of
    // destruction ends the client first.
    PulseServer server{QString::fromLatin1(kScript)};
    PulseAudioClient client{{server.address(), std::chrono::milliseconds(500)}};
};

TEST_F(AudioServerTest, OutputsSwitchAndVolumeActOnTheServer)
{
    AudioOutputs outputs(outputOptions());
    outputs.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outputs.devices().size() == 2; }, 5000));
    EXPECT_EQ(outputs.devices().at(0).name, QStringLiteral("AirPods Pro"));
    EXPECT_EQ(outputs.devices().at(0).symbol(), QStringLiteral("airpods"));
    EXPECT_EQ(outputs.devices().at(1).shortName(), QStringLiteral("Built-in"));
    EXPECT_EQ(outputs.currentName(), QStringLiteral("Laptop Speakers"));

    outputs.switchTo(outputs.devices().at(0).id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outputs.currentName() == QLatin1String("AirPods Pro"); }, 5000));
    // The name shown could come from the service's own state; this asks the server itself.
    EXPECT_TRUE(pactl({"get-default-sink"}).value_or("").contains("airpods"));

    outputs.setVolume(37);
    EXPECT_EQ(outputs.volume(), 37);
    // pactl pads the percentage to three places, hence two spaces before 37. With the slash in
    // front, a longer number ending in 37 cannot match.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pactl({"get-sink-volume", "airpods"}).value_or("").contains("/  37%"); }, 5000));
    // Set elsewhere: the server's announcement brings it, with nothing read on a schedule.
    ASSERT_TRUE(pactl({"set-sink-volume", "airpods", "64%"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outputs.volume() == 64; }, 5000));
}

TEST_F(AudioServerTest, SpotifyGetsARowAndItsOwnVolume)
{
    ASSERT_TRUE(server.playStream(QStringLiteral("Spotify"), QStringLiteral("spotify")));
    AudioOutputs outputs(outputOptions());
    outputs.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outputs.appVolumes().contains(AppVolumes::App::spotify); }, 5000));
    EXPECT_EQ(outputs.appVolumes().value(AppVolumes::App::spotify), 100);

    // 30.6 is cut to 30, not rounded to 31, for a single app's stream as well.
    outputs.setVolume(30.6, AppVolumes::App::spotify);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pactl({"list", "sink-inputs"}).value_or("").contains("/  30%"); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outputs.appVolumes().value(AppVolumes::App::spotify) == 30; }, 5000))
        << outputs.appVolumes().value(AppVolumes::App::spotify);
    // The first tab-separated field of the short list is the stream's index. One stream plays, so
    // the first line is the right one.
    ASSERT_TRUE(server.command({"set-sink-input-volume", pactl({"list", "short", "sink-inputs"}).value_or("").section('\t', 0, 0), "55%"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outputs.appVolumes().value(AppVolumes::App::spotify) == 55; }, 5000));
}

TEST_F(AudioServerTest, MicrophoneMutesByFlagAndRestores)
{
    ASSERT_TRUE(pactl({"set-source-volume", "mic", "64%"}));
    MicControl mic(micOptions());
    mic.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mic.volume() == 64; }, 5000));
    // The restore level must be stored before muting, because the unmute below takes it from
    // there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return UserDefaults::standard().integer(MicControl::restoreKey) == 64; }, 2000));

    mic.toggle();
    EXPECT_TRUE(mic.muted());
    // Waits until the server itself is muted, so the 10% set next is a change made while muted and
    // cannot be taken for a live level.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pactl({"get-source-mute", "mic"}).value_or("").contains("yes"); }, 5000));

    // Unmuting brings back the last live level even if the level was changed meanwhile.
    ASSERT_TRUE(pactl({"set-source-volume", "mic", "10%"}));
    mic.toggle();
    EXPECT_FALSE(mic.muted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pactl({"get-source-mute", "mic"}).value_or("").contains("no"); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pactl({"get-source-volume", "mic"}).value_or("").contains("/  64%"); }, 5000));

    // Muted elsewhere (the desktop's mute key): the server's announcement brings it.
    ASSERT_TRUE(pactl({"set-source-mute", "mic", "1"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mic.muted(); }, 5000));
}

TEST_F(AudioServerTest, StoppedServerIsQuiet)
{
    AudioOutputs outputs(outputOptions());
    MicControl mic(micOptions());
    outputs.start();
    mic.start();
    // A control that has read no microphone shows 50, so 100 means that the source's level has
    // arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outputs.devices().size() == 2 && mic.volume() == 100; }, 5000));
    // The reads that following starts with are answered first: the server answers in order.
    bool drained = false;
    // Queued behind those reads, so its answer means they are done and cannot later overwrite the
    // 20 or the mute set below.
    client.serverInfo(&outputs, [&](std::optional<PulseAudio::ServerInfo>) { drained = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return drained; }, 5000));
    server.stop();
    outputs.setVolume(20);
    // Toggled before the loss has been noticed: once the control is unavailable, a toggle changes
    // nothing and muted() would stay false.
    mic.toggle();
    outputs.refresh();
    mic.refresh();
    EXPECT_TRUE(QTest::qWaitFor([&] { return outputs.devices().isEmpty(); }, 5000));
    EXPECT_EQ(outputs.currentName(), QStringLiteral("No sound server"));
    EXPECT_FALSE(outputs.available());
    EXPECT_EQ(outputs.volume(), 20);
    EXPECT_TRUE(mic.muted()) << "keeps what it last showed";
    EXPECT_FALSE(mic.available());

    // Nothing announces a server's return: it is looked for again, and the tiles follow it.
    ASSERT_TRUE(server.start());
    // Allowed more time than the other waits, since the return is found by trying again. Two
    // devices show that the script was loaded anew.
    EXPECT_TRUE(QTest::qWaitFor([&] { return outputs.devices().size() == 2 && mic.available(); }, 10000));
    ASSERT_TRUE(pactl({"set-sink-volume", "speakers", "45%"}));
    // A change made after the return shows that announcements are heard again, not just that one
    // read succeeded.
    EXPECT_TRUE(QTest::qWaitFor([&] { return outputs.volume() == 45; }, 5000));
}

} // namespace
