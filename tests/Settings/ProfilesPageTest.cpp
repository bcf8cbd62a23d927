#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Preferences.h"
#include "RecordCoding.h"
#include "Settings/ProfilesSettingsModel.h"
#include "harness/TempConfig.h"

namespace {

QString idAt(const Preferences &prefs, int index)
{
    return RecordCoding::uuidText(prefs.profiles().at(index).id);
}

QString activeID(const Preferences &prefs)
{
    return RecordCoding::uuidText(prefs.activeProfileID());
}

} // namespace

// The buttons' rules and actions, all going through the store.
TEST(ProfilesPage, ButtonsFollowSelectionActiveProfileAndCount)
{
    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    ProfilesSettingsModel page(prefs);
    ASSERT_EQ(page.count(), 1);

    // One profile: nothing can be used or deleted, even with its row selected.
    EXPECT_FALSE(page.canUse());
    EXPECT_FALSE(page.canDelete());
    page.setSelection(idAt(prefs, 0));
    EXPECT_FALSE(page.canUse());
    EXPECT_FALSE(page.canDelete());
    page.deleteSelected();
    EXPECT_EQ(prefs.profiles().size(), 1);
    EXPECT_TRUE(page.selection().isEmpty());

    // Two presses of New Profile: two profiles more, the last one active, the selection kept.
    const QString first = idAt(prefs, 0);
    page.setSelection(first);
    page.newProfile();
    page.newProfile();
    ASSERT_EQ(page.count(), 3);
    EXPECT_EQ(activeID(prefs), idAt(prefs, 2));
    EXPECT_EQ(page.selection(), first);
    EXPECT_EQ(prefs.profiles().at(2).name, QStringLiteral("Profile 3"));

    // Using the selected profile moves the mark to it and applies its layout.
    prefs.setStyle(DockStyle::light);
    EXPECT_TRUE(page.canUse());
    page.useSelected();
    EXPECT_EQ(activeID(prefs), first);
    EXPECT_EQ(prefs.style(), DockStyle::dark);
    EXPECT_FALSE(page.canUse());
    EXPECT_EQ(page.selection(), first);

    // Deleting the active profile hands the mark to the first remaining one and clears the
    // selection.
    EXPECT_TRUE(page.canDelete());
    page.deleteSelected();
    ASSERT_EQ(page.count(), 2);
    EXPECT_EQ(activeID(prefs), idAt(prefs, 0));
    EXPECT_NE(idAt(prefs, 0), first);
    EXPECT_TRUE(page.selection().isEmpty());
    EXPECT_FALSE(page.canUse());
    EXPECT_FALSE(page.canDelete());
    const QVariantList rows = page.profiles();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows.at(0).toMap().value(QStringLiteral("active")).toBool());
    EXPECT_FALSE(rows.at(1).toMap().value(QStringLiteral("active")).toBool());
}

// Every edit of a name is in the stored list at once; an empty name is kept as typed.
TEST(ProfilesPage, RenamingStoresEachEdit)
{
    TempConfig config;
    Preferences prefs{UserDefaults::standard()};
    ProfilesSettingsModel page(prefs);
    page.newProfile();
    QSignalSpy rows(&page, &ProfilesSettingsModel::profilesChanged);
    QSignalSpy count(&page, &ProfilesSettingsModel::countChanged);
    const QString id = idAt(prefs, 1);

    for (const QString &typed : {QStringLiteral("W"), QStringLiteral("Wo"), QStringLiteral("Work"), QString()}) {
        page.rename(id, typed);
        Preferences reloaded{UserDefaults::standard()};
        ASSERT_EQ(reloaded.profiles().size(), 2);
        EXPECT_EQ(reloaded.profiles().at(1).name, typed);
    }
    EXPECT_EQ(rows.count(), 4);
    // Rows are not rebuilt while typing: the count stays.
    EXPECT_EQ(count.count(), 0);
}
