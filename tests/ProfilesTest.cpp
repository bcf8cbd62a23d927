/*
 * Checks how Preferences moves a layout between the live settings and its list of profiles. The
 * setters change only the live layout; it reaches the active profile when something saves it, such
 * as switching or adding, and a profile reaches the live layout when it is applied. The tests
 * therefore set values, take one such step, and compare the list, the live values or the JSON
 * file. Switching saves before it applies, and several tests depend on that order.
 */
#include "PreferencesFixture.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>

namespace {

// Counts how often Preferences asks for the bar to be moved.
class CountingBar : public BarGeometryProvider
{
public:
    void reposition() override { ++repositions; }
    int repositions = 0;
};

LayoutProfile profileNamed(const QString &name)
{
    return LayoutProfile::make(name);
}

} // namespace

TEST_F(PreferencesTest, CapturedTakesTheLayoutAndKeepsIdAndName)
{
    const auto prefs = open();
    prefs->setWidgetOrder({WidgetKind::vpn, WidgetKind::clock});
    prefs->setEnabledWidgets({WidgetKind::clock});
    prefs->setPlacement(DockPlacement::right);
    prefs->setStyle(DockStyle::light);
    prefs->setScale(1.5);
    prefs->setVerticalWidth(std::nullopt);
    prefs->setFreeformSize(QSizeF(320, 90));
    // The bar controller writes the anchor straight into the defaults.
    UserDefaults::standard().set(QStringLiteral("freeAnchor"), QVariantList{10.0, 20.0});

    const LayoutProfile base = profileNamed(QStringLiteral("Mine"));
    // Only the id and name come from base. The anchor is found although no setter of prefs was
    // told of it.
    const LayoutProfile p = prefs->captured(base);
    EXPECT_EQ(p.id, base.id);
    EXPECT_EQ(p.name, QStringLiteral("Mine"));
    // The order is captured as it was set, two kinds long; it is apply that fills in the missing
    // kinds.
    EXPECT_EQ(p.widgetOrder, (QStringList{"vpn", "clock"}));
    EXPECT_EQ(p.enabled, QStringList{"clock"});
    EXPECT_EQ(p.placement, QStringLiteral("right"));
    EXPECT_EQ(p.style, QStringLiteral("light"));
    EXPECT_EQ(p.scale, 1.5);
    EXPECT_EQ(p.verticalWidth, std::nullopt);
    EXPECT_EQ(p.freeformSize, (QList<double>{320, 90}));
    EXPECT_EQ(p.freeAnchor, (QList<double>{10, 20}));
    // An empty optional is left out of the JSON rather than written as null.
    EXPECT_FALSE(p.toJson().contains(QStringLiteral("verticalWidth")));
}

TEST_F(PreferencesTest, SwitchingSavesTheActiveProfileAppliesTheOtherAndRepositionsLater)
{
    const auto prefs = open();
    CountingBar bar;
    prefs->setBarGeometryProvider(&bar);
    const QUuid first = prefs->activeProfileID();
    prefs->addProfile();
    const QUuid second = prefs->activeProfileID();
    // Both profiles still hold the same layout, so this switch only brings the count to a known 1.
    prefs->switchProfile(first);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.repositions, 1);

    prefs->setPlacement(DockPlacement::top);
    // The live "top" is saved into the first profile before the second one's aboveDock is applied,
    // which is why switching back below gives "top" again.
    prefs->switchProfile(second);
    EXPECT_EQ(prefs->placement(), DockPlacement::aboveDock);
    EXPECT_EQ(prefs->activeProfileID(), second);
    EXPECT_EQ(bar.repositions, 1); // not before the event loop turns
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.repositions, 2);

    prefs->switchProfile(first);
    EXPECT_EQ(prefs->placement(), DockPlacement::top);
    // The file holds the id in upper case and without braces.
    EXPECT_EQ(stored().value(QStringLiteral("activeProfileID")), first.toString(QUuid::WithoutBraces).toUpper());
    // bar was declared after prefs and is destroyed before it, so the pointer is taken back while
    // it is still valid.
    prefs->setBarGeometryProvider(nullptr);
}

TEST_F(PreferencesTest, SwitchingToTheActiveOrAnUnknownProfileDoesNothing)
{
    const auto prefs = open();
    // The live layout now differs from the saved profile, so a switch that saved anything would
    // show up in the last check. The spies come later and do not count this change.
    prefs->setPlacement(DockPlacement::left);
    QSignalSpy profiles(prefs.get(), &Preferences::profilesChanged);
    QSignalSpy placement(prefs.get(), &Preferences::placementChanged);
    prefs->switchProfile(prefs->activeProfileID());
    prefs->switchProfile(QUuid::createUuid());
    EXPECT_EQ(profiles.count(), 0);
    EXPECT_EQ(placement.count(), 0);
    EXPECT_EQ(prefs->profiles().first().placement, QStringLiteral("aboveDock"));
}

TEST_F(PreferencesTest, AddingSavesTheActiveProfileAndNamesByCount)
{
    const auto prefs = open();
    prefs->addProfile();
    prefs->setStyle(DockStyle::glass);
    // Saves "glass" into the second profile, then starts the third from the same live layout; the
    // first keeps "dark".
    prefs->addProfile();
    ASSERT_EQ(prefs->profiles().size(), 3);
    EXPECT_EQ(prefs->profiles()[2].name, QStringLiteral("Profile 3"));
    EXPECT_EQ(prefs->profiles()[2].style, QStringLiteral("glass"));
    EXPECT_EQ(prefs->profiles()[1].style, QStringLiteral("glass")); // the one that was active
    EXPECT_EQ(prefs->profiles()[0].style, QStringLiteral("dark"));
    EXPECT_EQ(prefs->activeProfileID(), prefs->profiles()[2].id);

    prefs->deleteProfile(prefs->profiles()[1].id);
    prefs->addProfile();
    // The number is the count plus one: after the deletion two profiles remain, so the name is
    // "Profile 3" a second time. Names may repeat; the ids tell profiles apart.
    EXPECT_EQ(prefs->profiles().last().name, QStringLiteral("Profile 3"));
    EXPECT_EQ(storedJson(QStringLiteral("profiles")).toArray().size(), 3);
}

TEST_F(PreferencesTest, DeletingKeepsTheLastProfileAndMovesOffTheActiveOne)
{
    const auto prefs = open();
    prefs->deleteProfile(prefs->activeProfileID());
    // Deleting the only profile is refused, so there is an active layout to fall back on.
    EXPECT_EQ(prefs->profiles().size(), 1);

    // A, B, C with A active; B and C differ in placement.
    const QUuid a = prefs->activeProfileID();
    prefs->addProfile();
    // A new profile becomes active at once, so "right" is saved into B when C is added, and "top"
    // into C by the switch to A.
    prefs->setPlacement(DockPlacement::right);
    prefs->addProfile();
    prefs->setPlacement(DockPlacement::top);
    prefs->switchProfile(a);
    const QUuid b = prefs->profiles()[1].id;
    const QUuid c = prefs->profiles()[2].id;
    EXPECT_EQ(prefs->placement(), DockPlacement::aboveDock);

    prefs->deleteProfile(c);  // not active: layout untouched
    EXPECT_EQ(prefs->placement(), DockPlacement::aboveDock);
    EXPECT_EQ(prefs->activeProfileID(), a);

    prefs->setPlacement(DockPlacement::left);  // not saved when its profile goes
    prefs->deleteProfile(a);
    EXPECT_EQ(prefs->activeProfileID(), b);
    EXPECT_EQ(prefs->placement(), DockPlacement::right);
    ASSERT_EQ(prefs->profiles().size(), 1);
    // B still says "right": the unsaved "left" was not written into the profile that took over
    // either.
    EXPECT_EQ(prefs->profiles()[0].placement, QStringLiteral("right"));
}

TEST_F(PreferencesTest, DeletingAnUnknownProfileWritesTheListBackUnchanged)
{
    const auto prefs = open();
    prefs->addProfile();
    const auto before = prefs->profiles();
    QSignalSpy spy(prefs.get(), &Preferences::profilesChanged);
    prefs->deleteProfile(QUuid::createUuid());
    // The signal tells of a write, not of a difference: it comes once although no entry was
    // removed.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(prefs->profiles(), before);
}

TEST_F(PreferencesTest, ApplyInterpretsTheProfilesTexts)
{
    const auto prefs = open();
    LayoutProfile p = profileNamed(QStringLiteral("Odd"));
    // Unknown names are dropped and a repeated one keeps its first place, leaving clock and
    // weather; the remaining kinds follow in the order of the enum.
    p.widgetOrder = {"clock", "noSuchKind", "weather", "clock"};
    p.enabled = {"noSuchKind"};
    p.placement = QStringLiteral("Sideways");
    p.style = QStringLiteral("neon");
    p.scale = 0;
    p.verticalWidth = 200;
    p.freeformSize = QList<double>{300};
    p.freeAnchor = std::nullopt;
    // These live values differ from the expected ones, so the checks show that apply replaced them
    // with its fallbacks and did not merely skip what it could not read.
    prefs->setStyle(DockStyle::light);
    prefs->setPlacement(DockPlacement::top);
    prefs->setFreeformSize(QSizeF(1, 2));
    prefs->setFreeAnchor(QPointF(3, 4));

    prefs->apply(p);
    QList<WidgetKind> expected = {WidgetKind::clock, WidgetKind::weather};
    for (WidgetKind k : allCases<WidgetKind>()) {
        if (!expected.contains(k))
            expected.append(k);
    }
    EXPECT_EQ(prefs->widgetOrder(), expected);
    EXPECT_TRUE(prefs->enabledWidgets().isEmpty());
    EXPECT_EQ(prefs->placement(), DockPlacement::aboveDock);
    EXPECT_EQ(prefs->style(), DockStyle::dark);
    // A scale of 0 is not taken over; it becomes 1.0, while 1.75 further down passes unchanged.
    EXPECT_EQ(prefs->scale(), 1.0);
    EXPECT_EQ(prefs->verticalWidth(), 200);
    EXPECT_EQ(prefs->freeformSize(), std::nullopt);
    EXPECT_EQ(prefs->freeAnchor(), std::nullopt);
    // An anchor the profile lacks removes the key from the file.
    EXPECT_FALSE(stored().contains(QStringLiteral("freeAnchor")));

    // A size needs exactly two numbers: three are refused here, as the single one was above.
    p.freeformSize = QList<double>{300, 120, 5};
    p.freeAnchor = QList<double>{7, 8};
    p.scale = 1.75;
    prefs->apply(p);
    EXPECT_EQ(prefs->freeformSize(), std::nullopt);
    EXPECT_EQ(prefs->freeAnchor(), QPointF(7, 8));
    EXPECT_EQ(prefs->scale(), 1.75);
}

TEST_F(PreferencesTest, AnActiveIdNamingNoProfileSavesNothingButSwitchingStillWorks)
{
    const auto prefs = open();
    prefs->addProfile();
    prefs->setPlacement(DockPlacement::left);
    const auto before = prefs->profiles();
    // With no entry to match, the live "left" has nowhere to be saved and is lost at the next
    // switch, which applies the first profile's aboveDock.
    prefs->setActiveProfileID(QUuid::createUuid());
    prefs->saveActiveProfile();
    EXPECT_EQ(prefs->profiles(), before);
    prefs->switchProfile(before[0].id);
    EXPECT_EQ(prefs->activeProfileID(), before[0].id);
    EXPECT_EQ(prefs->placement(), DockPlacement::aboveDock);
}

TEST_F(PreferencesTest, RenamingStoresTheNewNameAtOnce)
{
    const auto prefs = open();
    const QString id = prefs->activeProfileID().toString(QUuid::WithoutBraces);
    // Profiles are named here by the id's text without braces. The empty name given first does not
    // keep the next rename from landing.
    prefs->renameProfile(id, QString());
    prefs->renameProfile(id, QStringLiteral("Work"));
    EXPECT_EQ(prefs->profiles()[0].name, QStringLiteral("Work"));
    // storedJson flushes pending writes before it reads, so this is the name as the file holds it.
    EXPECT_EQ(storedJson(QStringLiteral("profiles")).toArray()[0].toObject().value(QStringLiteral("name")),
              QStringLiteral("Work"));
    const QVariantMap entry = prefs->profileEntries().first().toMap();
    EXPECT_EQ(entry.value(QStringLiteral("name")), QStringLiteral("Work"));
    EXPECT_EQ(entry.value(QStringLiteral("active")), true);
}
