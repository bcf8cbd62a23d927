/*
 * Exercises the editing of the pinned applications: merging chosen files into the list, then
 * moving, selecting and removing rows through the model, whose changes are read back from the
 * shared preferences. The last test follows a row from its provisional name to the one in its
 * desktop entry, which arrives some time after the model is created.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Preferences.h"
#include "Widgets/Apps/AppsPrefs.h"
#include "Widgets/Apps/AppsSettingsModel.h"
#include "harness/Eventually.h"
#include "harness/TempConfig.h"

namespace {
QUrl app(const char *path)
{
    return QUrl::fromLocalFile(QString::fromLatin1(path));
}
} // namespace

TEST(AppsSettings, AddsOnlyAppsNotPinnedYetInTheOrderChosen)
{
    const QList<QUrl> pinned{app("/a/One.desktop"), app("/a/Two.desktop")};
    // Two is pinned already and Three is chosen twice, yet each appears once, and the existing
    // order stays in front.
    EXPECT_EQ(AppsSettingsModel::withAdded(pinned, {app("/a/Two.desktop"), app("/a/Three.desktop"), app("/a/Three.desktop")}),
              (QList<QUrl>{app("/a/One.desktop"), app("/a/Two.desktop"), app("/a/Three.desktop")}));
    EXPECT_EQ(AppsSettingsModel::withAdded(pinned, {}), pinned);
    // A URL that is not a local file is ignored.
    EXPECT_EQ(AppsSettingsModel::withAdded(pinned, {QUrl("https://example.com/x.desktop")}), pinned);
}

TEST(AppsSettings, RemovesTheSelectionAndReorders)
{
    TempConfig config;
    Preferences &prefs = Preferences::shared();
    AppsPrefs::shared().setPinnedApps({app("/a/A.desktop"), app("/a/B.desktop"), app("/a/C.desktop"), app("/a/D.desktop")});
    AppsSettingsModel model;
    EXPECT_FALSE(model.hasSelection());

    // The target counts positions before the move, so with four rows 4 means behind the last one.
    model.moveRow(0, 4);  // the first to the end
    EXPECT_EQ(AppsPrefs::shared().pinnedApps().last(), app("/a/A.desktop"));

    model.select(QStringLiteral("/a/B.desktop"), false);
    // With true the row joins the selection, with false it replaces it, so B and D are removed
    // together.
    model.select(QStringLiteral("/a/D.desktop"), true);
    EXPECT_TRUE(model.hasSelection());
    model.removeSelected();
    EXPECT_EQ(AppsPrefs::shared().pinnedApps(), (QList<QUrl>{app("/a/C.desktop"), app("/a/A.desktop")}));
    EXPECT_FALSE(model.hasSelection());
}

TEST(AppsSettings, RowsShowTheEntrysNameAndIconOnceRead)
{
    TempConfig config;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("org.example.X.desktop"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The action group comes first with its own Icon, so a reader that ignores groups would pick
    // "wrong".
    file.write("[Desktop Action New]\nIcon=wrong\n[Desktop Entry]\nName=Example\nIcon=org.example.X\n");
    file.close();
    AppsPrefs::shared().setPinnedApps({QUrl::fromLocalFile(path), app("/nowhere/Missing.desktop")});
    AppsSettingsModel model;
    const auto row = [&](int i) { return model.apps().at(i).toMap(); };
    // The file's base name until the entry is read.
    EXPECT_EQ(row(1).value("name"), QStringLiteral("Missing"));
    EXPECT_TRUE(eventually([&] { return row(0).value("name") == QStringLiteral("Example"); }, 5000));
    EXPECT_EQ(row(0).value("icon"), QStringLiteral("org.example.X"));
    EXPECT_EQ(row(1).value("name"), QStringLiteral("Missing"));
}
