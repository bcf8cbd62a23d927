/*
 * Drives AudioOutputs against a FakePulseAudio whose sinks, streams and default sink the tests
 * edit directly. Most tests build the object with make(), call start(), then settle() so the
 * fake's answers arrive. Expectations before settle() check what is shown or sent at once, those
 * after it what was read back. The fake's call log tells which requests went out and in which
 * order. An edit to a list is followed by refresh(), an announcement or a switch, which makes the
 * object read it. The tile test uses the shared service instead.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Support/QmlSupport.h"
#include "Widgets/Audio/AudioOutputs.h"
#include "fakes/FakePulseAudio.h"
#include "harness/ItemTexts.h"
#include "harness/TempConfig.h"

using AppVolumes::App;

namespace {

// Sets both the application name and the process binary, so a test does not depend on which of the
// two a player is matched by. The index is what a volume call names later, as in "setStreamVolume
// 8 63".
PulseAudio::Stream stream(std::uint32_t index, const QString &app, const QString &binary, int volume)
{
    PulseAudio::Stream s;
    s.index = index;
    s.volume = volume;
    s.hasVolume = true;
    s.properties = {{QStringLiteral("application.name"), app}, {QStringLiteral("application.process.binary"), binary}};
    return s;
}

class AudioOutputsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Following the server depends on this kind being enabled: without it start() still reads
        // once, but announcements are not listened to.
        prefs.setEnabledWidgets({WidgetKind::audioOutput});
        // The abstract sink 1 must not be listed, so ids and list positions differ: AirPods Pro
        // has id 2 but stands at position 1 of devices(). Each volume given is different, so a
        // volume also tells which sink it was read from.
        audio.sinkList = {
            FakePulseAudio::device(0, "alsa_output.pci", "Laptop Speakers", {{"device.bus", "pci"}}, 40),
            FakePulseAudio::device(1, "null", "Null Output", {{"device.class", "abstract"}}),
            FakePulseAudio::device(2, "bluez_sink.aa", "AirPods Pro", {{"device.bus", "bluetooth"}}, 70),
            FakePulseAudio::device(3, "hdmi", "Desk Monitor 27", {{"device.bus", "pci"}}, 20),
            FakePulseAudio::device(4, "usb", "USB Interface", {{"device.bus", "usb"}}),
        };
        audio.info.defaultSink = QStringLiteral("bluez_sink.aa");
        // The monitor shares the pci bus with the laptop speakers, so the bus cannot tell them
        // apart; its entry must still get the "display" symbol.
        audio.sinkList[3].activePort = QStringLiteral("hdmi-output-0");
    }

    // The options hold plain pointers into the fixture, which outlives the object a test body
    // holds. findPlayers answers during the call itself with what players holds then, so a test
    // fills players before start().
    std::unique_ptr<AudioOutputs> make()
    {
        AudioOutputs::Options options;
        options.audio = &audio;
        options.prefs = &prefs;
        options.findPlayers = [this](QObject *, std::function<void(AppVolumes::Players)> done) { done(players); };
        return std::make_unique<AudioOutputs>(options);
    }

    // A failed ASSERT leaves only this helper; the test body goes on to its own expectations.
    void settle() { ASSERT_TRUE(audio.settle()); }

    // Declared first, so it is built before Preferences takes the standard defaults and destroyed
    // after it.
    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    FakePulseAudio audio;
    AppVolumes::Players players;
};

TEST_F(AudioOutputsTest, ListsDevicesTheCurrentOneAndItsVolume)
{
    auto outputs = make();
    outputs->start();
    settle();
    QStringList names;
    for (const AudioDevice &d : outputs->devices())
        names << d.name;
    EXPECT_EQ(names, (QStringList{"Laptop Speakers", "AirPods Pro", "Desk Monitor 27", "USB Interface"}));
    EXPECT_EQ(outputs->current(), 2u);
    EXPECT_EQ(outputs->volume(), 70);
    EXPECT_EQ(outputs->currentName(), QStringLiteral("AirPods Pro"));
    const QVariantList entries = outputs->deviceEntries();
    EXPECT_EQ(entries.at(1).toMap().value("current"), true);
    EXPECT_EQ(entries.at(2).toMap().value("symbol"), QStringLiteral("display"));

    // The default sink is a device of index 0: it is still current.
    audio.info.defaultSink = QStringLiteral("alsa_output.pci");
    outputs->refresh();
    settle();
    // An empty optional does not equal 0u, so this also fails if index 0 is mistaken for no
    // device.
    EXPECT_EQ(outputs->current(), 0u);
    EXPECT_EQ(outputs->volume(), 40);
}

TEST_F(AudioOutputsTest, NoServerEmptiesTheListKeepsTheVolumeAndSaysSo)
{
    auto outputs = make();
    outputs->start();
    settle();
    audio.online = false;
    outputs->refresh();
    settle();
    EXPECT_TRUE(outputs->devices().isEmpty());
    EXPECT_FALSE(outputs->current());
    // The volume stays at the last one read although no device is current, so a lost server does
    // not make the level jump.
    EXPECT_EQ(outputs->volume(), 70);
    EXPECT_FALSE(outputs->available());
    EXPECT_EQ(outputs->currentName(), QStringLiteral("No sound server"));

    // The server back: its outputs and volume again.
    audio.online = true;
    outputs->refresh();
    settle();
    EXPECT_TRUE(outputs->available());
    EXPECT_EQ(outputs->currentName(), QStringLiteral("AirPods Pro"));
}

// The tile on the shared service, as the bar shows it: without a server it says so and offers
// no volume; with one, the device and its slider.
TEST_F(AudioOutputsTest, TileSaysWhenThereIsNoSoundServer)
{
    PulseAudio::setShared(&audio);
    // Declared before the engine and the tile, so it runs after both are destroyed, even when an
    // ASSERT leaves early. The fake is a fixture member and still exists then.
    const auto restore = qScopeGuard([] { PulseAudio::setShared(nullptr); });
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent component(&engine);
    component.setData("import Tamsel\nAudioOutputWidget {}", QUrl(QStringLiteral("qrc:/test/AudioOutput.qml")));
    std::unique_ptr<QObject> tile(component.create());
    ASSERT_TRUE(tile) << component.errorString().toStdString();
    auto *item = qobject_cast<QQuickItem *>(tile.get());
    QObject *volumeRow = tile->findChild<QObject *>(QStringLiteral("volumeRow"));
    ASSERT_TRUE(volumeRow);

    for (const bool online : {false, true}) {
        audio.online = online;
        AudioOutputs::shared().refresh();
        const QString name = online ? QStringLiteral("AirPods Pro") : QStringLiteral("No sound server");
        EXPECT_TRUE(QTest::qWaitFor([&] { return itemTexts(item).contains(name); }, 2000))
            << online << ": " << itemTexts(item).join(" | ").toStdString();
        // Not waited for: once the name has changed, the slider's row must already have followed.
        EXPECT_EQ(volumeRow->property("visible").toBool(), online);
    }
    settle();
}

TEST_F(AudioOutputsTest, VolumeShowsAtOnceAndIsSentAsAWholePercent)
{
    auto outputs = make();
    outputs->start();
    settle();
    QSignalSpy spy(outputs.get(), &AudioOutputs::volumeChanged);
    // Cut, not rounded: 99.9 becomes 99, and the same whole number is shown and sent.
    outputs->setVolume(99.9);
    EXPECT_EQ(outputs->volume(), 99);
    EXPECT_EQ(spy.size(), 1);
    EXPECT_EQ(audio.calls.last(), QStringLiteral("setSinkVolume @DEFAULT_SINK@ 99"));
    // A NaN must not disturb the call after it: 250 is held to 100, and that is the last request
    // sent.
    outputs->setVolume(std::nan(""));
    outputs->setVolume(250);
    EXPECT_EQ(outputs->volume(), 100);
    EXPECT_EQ(audio.calls.last(), QStringLiteral("setSinkVolume @DEFAULT_SINK@ 100"));
    settle();
    EXPECT_EQ(audio.sinkList[2].volume, 100);
}

TEST_F(AudioOutputsTest, SwitchingMakesTheDeviceDefaultAndReadsAgain)
{
    auto outputs = make();
    outputs->start();
    settle();
    audio.calls.clear();
    outputs->switchTo(3);
    // switchTo() takes the id, while the server is told the sink's name. The change goes out
    // before the new read, otherwise the read could still answer with the old default and its
    // volume.
    EXPECT_EQ(audio.calls.first(), QStringLiteral("setDefaultSink hdmi"));
    EXPECT_TRUE(audio.calls.contains(QStringLiteral("sinks")));
    settle();
    EXPECT_EQ(outputs->current(), 3u);
    EXPECT_EQ(outputs->volume(), 20);

    // An unknown device only reads again.
    audio.calls.clear();
    outputs->switchTo(99);
    // The log is joined because a setDefaultSink entry also carries a sink name, and contains() on
    // the list compares whole entries.
    EXPECT_FALSE(audio.calls.join(',').contains(QStringLiteral("setDefaultSink")));
    EXPECT_TRUE(audio.calls.contains(QStringLiteral("sinks")));
}

TEST_F(AudioOutputsTest, PlayersThatPlayGetRowsAndTheirStreamsTheVolume)
{
    players.music = AppVolumes::Player{QStringLiteral("Rhythmbox"), QStringLiteral("rhythmbox"), QStringLiteral("rb")};
    auto outputs = make();
    outputs->start();
    settle();
    // A player that was found but has no stream gets no row.
    EXPECT_TRUE(outputs->appVolumes().isEmpty());
    EXPECT_TRUE(outputs->playerEntries().isEmpty());

    audio.streamList = {stream(5, "Firefox", "firefox", 90), stream(6, "Rhythmbox", "rhythmbox", 40),
                        stream(8, "Spotify", "spotify", 25), stream(9, "Spotify", "spotify", 80)};
    outputs->refresh();
    settle();
    // Firefox is no known player and is left out. Spotify's two streams, at 25 and 80, give one
    // value, 25, that of the stream listed first, not their mean.
    EXPECT_EQ(outputs->appVolumes(), (QMap<App, double>{{App::spotify, 25}, {App::music, 40}}));
    const QVariantList rows = outputs->playerEntries();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toMap().value("title"), QStringLiteral("Spotify"));
    EXPECT_EQ(rows.at(1).toMap().value("title"), QStringLiteral("Rhythmbox"));
    EXPECT_EQ(rows.at(1).toMap().value("icon"), QStringLiteral("rb"));

    // A new volume shows at once, cut to a whole percent, and goes to every stream of the player.
    audio.calls.clear();
    outputs->setAppVolume(QStringLiteral("Spotify"), 63.8);
    EXPECT_EQ(outputs->appVolumes().value(App::spotify), 63);
    // The whole log is compared: streams 5 and 6 are left alone, and nothing is read again.
    EXPECT_EQ(audio.calls, (QStringList{"setStreamVolume 8 63", "setStreamVolume 9 63"}));

    // A player that stopped loses its row at the next read.
    audio.streamList.removeAt(1);
    // Position 1 was Rhythmbox's only stream; both of Spotify's are still there.
    outputs->refresh();
    settle();
    EXPECT_EQ(outputs->appVolumes().keys(), QList<App>{App::spotify});
}

// Nothing is read on a schedule: the server's announcements bring the changes, and only while
// the widget is on the bar.
TEST_F(AudioOutputsTest, FollowsTheServerOnlyWhileTheWidgetIsOnTheBar)
{
    auto outputs = make();
    outputs->start();
    settle();
    EXPECT_TRUE(outputs->isWatching());
    // Gives a timer, if there were one, time to read; the count must stay at the one read from
    // start().
    QTest::qWait(100);
    EXPECT_EQ(audio.calls.count(QStringLiteral("sinks")), 1);

    audio.sinkList[2].volume = 33;
    audio.announce(PulseAudio::sinkChanges);
    settle();
    EXPECT_EQ(outputs->volume(), 33);
    audio.info.defaultSink = QStringLiteral("alsa_output.pci");
    audio.announce(PulseAudio::serverChanges);
    settle();
    EXPECT_EQ(outputs->currentName(), QStringLiteral("Laptop Speakers"));
    // The microphone's side is not ours.
    audio.announce(PulseAudio::sourceChanges);
    settle();
    // Three reads: start(), the sink change and the server change. The source change adds none.
    EXPECT_EQ(audio.calls.count(QStringLiteral("sinks")), 3);

    prefs.setEnabledWidgets({WidgetKind::clock});
    EXPECT_FALSE(outputs->isWatching());
    EXPECT_EQ(audio.watching(), 0);
    // Sets every bit of the mask, so no kind of change can get through once watching has ended.
    audio.announce(~0U);
    settle();
    EXPECT_EQ(audio.calls.count(QStringLiteral("sinks")), 3);

    // A tile showing again reads once; the kind back on the bar follows again.
    outputs->start();
    EXPECT_EQ(audio.calls.count(QStringLiteral("sinks")), 4);
    EXPECT_FALSE(outputs->isWatching());
    prefs.setEnabledWidgets({WidgetKind::audioOutput});
    EXPECT_TRUE(outputs->isWatching());
    // Coming back on the bar reads by itself, as changes made in between were not heard.
    EXPECT_EQ(audio.calls.count(QStringLiteral("sinks")), 5);
}

} // namespace
