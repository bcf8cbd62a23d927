/*
 * Checks how MicControl reads, mutes and restores the default source, against a FakePulseAudio.
 * Muting sets the source's flag and leaves its level alone; the last level read while live is kept
 * in UserDefaults, and unmuting sends it back. Tests build the control with make(), call start()
 * and let answers in with settle(), so checks before settle() see what is shown or sent at once.
 * The tile test uses the shared control instead.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Support/QmlSupport.h"
#include "Widgets/Audio/MicControl.h"
#include "fakes/FakePulseAudio.h"
#include "harness/ItemTexts.h"
#include "harness/TempConfig.h"

namespace {

class MicControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        prefs.setEnabledWidgets({WidgetKind::micMute});
        // 64 differs from 50, the level before any read, and from 75, the restore level when none
        // is stored, so each expected number tells where it came from.
        audio.sourceList = {FakePulseAudio::device(1, "mic", "Microphone", {}, 64)};
        audio.info.defaultSource = QStringLiteral("mic");
    }

    std::unique_ptr<MicControl> make()
    {
        MicControl::Options options;
        options.audio = &audio;
        options.prefs = &prefs;
        options.defaults = &UserDefaults::standard();
        return std::make_unique<MicControl>(options);
    }

    void settle() { ASSERT_TRUE(audio.settle()); }
    // An empty optional means that nothing was stored, which is not the same as a stored 0.
    std::optional<qint64> stored() const { return UserDefaults::standard().integer(MicControl::restoreKey); }

    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    FakePulseAudio audio;
};

TEST_F(MicControlTest, RestoreVolumeFromWhatIsStored)
{
    UserDefaults &defaults = UserDefaults::standard();
    const QString key = QString::fromLatin1(MicControl::restoreKey);
    EXPECT_EQ(MicControl::restoreVolume(defaults), 75);
    // Text and the fraction 0.5 are not whole numbers and give the default 75. Whole numbers are
    // held to 1 to 100: 5000 becomes 100, and 0 and -3 become 1, because restoring 0 would still
    // count as muted.
    const struct
    {
        QVariant stored;
        int restore;
    } cases[] = {
        {QStringLiteral("abc"), 75}, {0.5, 75}, {qint64(0), 1}, {qint64(5000), 100}, {qint64(-3), 1}, {qint64(64), 64},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(defaults.set(key, c.stored));
        EXPECT_EQ(MicControl::restoreVolume(defaults), c.restore) << c.stored.toString().toStdString();
    }
}

TEST_F(MicControlTest, MuteSetsTheFlagAndUnmuteRestoresTheLastLiveLevel)
{
    auto mic = make();
    mic->start();
    settle();
    EXPECT_EQ(mic->volume(), 64);
    EXPECT_FALSE(mic->muted());
    // Reading a live level is enough to store it; no mute is needed first.
    EXPECT_EQ(stored(), 64);

    audio.calls.clear();
    mic->toggle();
    EXPECT_TRUE(mic->muted()) << "shows at once";
    EXPECT_EQ(audio.calls.first(), QStringLiteral("setSourceMute @DEFAULT_SOURCE@ 1"));
    settle();
    // The read that followed the toggle agrees with what was shown at once.
    EXPECT_TRUE(mic->muted());
    EXPECT_TRUE(audio.sourceList[0].muted);
    EXPECT_EQ(audio.sourceList[0].volume, 64) << "the level stays for the unmute";

    // Turned down while muted, elsewhere: a muted read does not become the restore level.
    audio.sourceList[0].volume = 10;
    mic->refresh();
    settle();
    EXPECT_EQ(stored(), 64);

    audio.calls.clear();
    mic->toggle();
    EXPECT_FALSE(mic->muted());
    // Shows the stored 64 at once, although the server still has 10 until the calls are answered.
    EXPECT_EQ(mic->volume(), 64);
    // The flag is cleared first, then the level is sent. Only the first two calls are compared, as
    // reads may follow them.
    EXPECT_EQ(audio.calls.mid(0, 2),
              (QStringList{"setSourceMute @DEFAULT_SOURCE@ 0", "setSourceVolume @DEFAULT_SOURCE@ 64"}));
    settle();
    EXPECT_FALSE(audio.sourceList[0].muted);
    EXPECT_EQ(audio.sourceList[0].volume, 64);
}

TEST_F(MicControlTest, VolumeZeroCountsAsMutedAndUnmutesToTheDefault)
{
    audio.sourceList[0].volume = 0;
    auto mic = make();
    mic->start();
    settle();
    EXPECT_TRUE(mic->muted());
    // A level of 0 is not stored as the one to restore, so the toggle below falls back to 75
    // instead of sending 0 again.
    EXPECT_FALSE(stored());
    mic->toggle();
    settle();
    EXPECT_EQ(audio.sourceList[0].volume, 75);
    EXPECT_FALSE(mic->muted());
}

// A server without a microphone keeps the last state; no server at all is said, and a click
// then sends nothing until a server answers again.
TEST_F(MicControlTest, NoMicrophoneKeepsTheLastStateNoServerIsSaid)
{
    audio.sourceList.clear();
    auto mic = make();
    mic->start();
    settle();
    // 50 is the control's starting level: with no source there was nothing to replace it.
    EXPECT_EQ(mic->volume(), 50);
    EXPECT_FALSE(mic->muted());
    EXPECT_TRUE(mic->available());
    EXPECT_FALSE(stored());

    audio.online = false;
    mic->refresh();
    settle();
    EXPECT_FALSE(mic->available());
    audio.calls.clear();
    mic->toggle();
    settle();
    // Matches part of the joined log, so it catches setSourceMute and setSourceVolume alike.
    EXPECT_FALSE(audio.calls.join(' ').contains(QStringLiteral("set"))) << audio.calls.join(' ').toStdString();
    // Without a server the toggle is not shown either, so the tile does not claim a mute that
    // never took place.
    EXPECT_FALSE(mic->muted());

    audio.online = true;
    audio.sourceList = {FakePulseAudio::device(1, "mic", "Microphone", {}, 64)};
    mic->refresh();
    settle();
    EXPECT_TRUE(mic->available());
    EXPECT_EQ(mic->volume(), 64);
}

TEST_F(MicControlTest, FollowsTheServerOnlyWhileTheWidgetIsOnTheBar)
{
    auto mic = make();
    mic->start();
    settle();
    EXPECT_TRUE(mic->isWatching());
    QTest::qWait(100);
    const qsizetype reads = audio.calls.size();
    // One read makes two calls, and the 100 ms wait adds none, so nothing is polling. Further
    // down, reads + 2 therefore means one more read, the one brought by sourceChanges.
    EXPECT_EQ(reads, 2);

    audio.sourceList[0].muted = true;
    audio.announce(PulseAudio::sourceChanges);
    settle();
    EXPECT_TRUE(mic->muted());
    // The outputs' side is not ours.
    audio.announce(PulseAudio::sinkChanges | PulseAudio::streamChanges);
    settle();
    EXPECT_EQ(audio.calls.size(), reads + 2);

    prefs.setEnabledWidgets({});
    EXPECT_FALSE(mic->isWatching());
    EXPECT_EQ(audio.watching(), 0);
    // Every bit is set, yet the count stays: with the kind off the bar no change is followed.
    audio.announce(~0U);
    settle();
    EXPECT_EQ(audio.calls.size(), reads + 2);
}

// The tile on the shared control, as the bar shows it.
TEST_F(MicControlTest, TileSaysWhenThereIsNoSoundServer)
{
    PulseAudio::setShared(&audio);
    // Declared before the engine and the tile, so the shared pointer is cleared after both are
    // gone and while the fake still exists.
    const auto restore = qScopeGuard([] { PulseAudio::setShared(nullptr); });
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent component(&engine);
    component.setData("import Tamsel\nMicMuteWidget {}", QUrl(QStringLiteral("qrc:/test/MicMute.qml")));
    std::unique_ptr<QObject> tile(component.create());
    ASSERT_TRUE(tile) << component.errorString().toStdString();
    auto *item = qobject_cast<QQuickItem *>(tile.get());

    // Goes offline and back, so the tile must also recover its level. The whole list of texts is
    // compared, so a leftover text fails too.
    const struct
    {
        bool online;
        QStringList texts;
    } steps[] = {
        {true, {"Microphone", "On · 64%"}},
        {false, {"Microphone", "Unavailable"}},
        {true, {"Microphone", "On · 64%"}},
    };
    for (const auto &step : steps) {
        audio.online = step.online;
        MicControl::shared().refresh();
        EXPECT_TRUE(QTest::qWaitFor([&] { return itemTexts(item) == step.texts; }, 2000))
            << step.online << ": " << itemTexts(item).join(" | ").toStdString();
    }
    settle();
}

} // namespace
