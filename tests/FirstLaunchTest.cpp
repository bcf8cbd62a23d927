/*
 * Opens a settings store with nothing seeded and checks two things: the getters answer with
 * defaults, and the file holds just the profile list, the active profile id and the migration
 * mark. The defaults themselves are not stored under their own keys.
 */
#include "PreferencesFixture.h"
#include "Widgets/Emoji/EmojiPrefs.h"
#include "Widgets/FocusTimer/FocusTimerPrefs.h"
#include "Widgets/Weather/WeatherPrefs.h"

#include <QJsonArray>

TEST_F(PreferencesTest, FirstLaunchStoresDefaultsProfileAndMigrationMark)
{
    auto prefs = open();
    // The order covers the whole catalogue, while the enabled list below names six kinds of it.
    EXPECT_EQ(prefs->widgetOrder(), allCases<WidgetKind>());
    EXPECT_EQ(prefs->enabledWidgets(), (QList<WidgetKind>{WidgetKind::clock, WidgetKind::weather, WidgetKind::apps,
                                                           WidgetKind::system, WidgetKind::pomodoro,
                                                           WidgetKind::nowPlaying}));
    EXPECT_EQ(WeatherPrefs::shared().city(), QStringLiteral("Milan"));
    EXPECT_EQ(FocusTimerPrefs::shared().focusMinutes(), 25);
    EXPECT_EQ(prefs->placement(), DockPlacement::aboveDock);
    EXPECT_EQ(EmojiPrefs::shared().favoriteEmoji(), QString::fromUtf8("😂✨✅🔥🙏💡🚀❤️"));
    ASSERT_EQ(prefs->profiles().size(), 1);
    EXPECT_EQ(prefs->profiles().first().name, QStringLiteral("Default"));
    EXPECT_EQ(prefs->profiles().first().id, prefs->activeProfileID());

    const QJsonObject file = stored();
    EXPECT_EQ(file.value(QStringLiteral("migratedFromTorvi")), QJsonValue(true));
    // The id is stored without braces and in upper case, whereas QUuid writes lower case, so the
    // expected text is converted first.
    EXPECT_EQ(file.value(QStringLiteral("activeProfileID")).toString(),
              prefs->activeProfileID().toString(QUuid::WithoutBraces).toUpper());
    const QJsonArray profiles = storedJson(QStringLiteral("profiles")).toArray();
    ASSERT_EQ(profiles.size(), 1);
    // The stored profile spells out the full order and the enabled kinds, even though neither has
    // a top-level key yet.
    EXPECT_EQ(profiles[0].toObject().value(QStringLiteral("widgetOrder")).toArray().size(), allCases<WidgetKind>().size());
    EXPECT_EQ(profiles[0].toObject().value(QStringLiteral("enabled")).toArray().size(), 6);
    // Nothing else is written until it is assigned.
    EXPECT_EQ(file.keys(), (QStringList{QStringLiteral("activeProfileID"), QStringLiteral("migratedFromTorvi"),
                                        QStringLiteral("profiles")}));
}
