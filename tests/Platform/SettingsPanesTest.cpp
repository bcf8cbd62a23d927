/*
 * Checks which desktop entries are tried for a settings pane and in what order, and that opening a
 * pane starts the first one installed. The first test only compares lists for given desktop names.
 * The second points the data folders at a temporary one with a single entry and looks for the file
 * that entry creates.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Platform/SettingsPanes.h"

using SettingsPanes::Pane;

TEST(SettingsPanes, TheRunningDesktopsEntriesComeFirst)
{
    const QStringList gnomeFirst{QStringLiteral("gnome-display-panel.desktop"), QStringLiteral("kcm_kscreen.desktop")};
    const QStringList kdeFirst{gnomeFirst.at(1), gnomeFirst.at(0)};
    EXPECT_EQ(SettingsPanes::candidates(Pane::Displays, QStringLiteral("GNOME")), gnomeFirst);
    // The desktop name can be a colon-separated list, so GNOME has to be found as one part of it.
    // Unknown and empty names fall back to the GNOME order.
    EXPECT_EQ(SettingsPanes::candidates(Pane::Displays, QStringLiteral("ubuntu:GNOME")), gnomeFirst);
    EXPECT_EQ(SettingsPanes::candidates(Pane::Displays, QStringLiteral("KDE")), kdeFirst);
    EXPECT_EQ(SettingsPanes::candidates(Pane::Displays, QStringLiteral("XFCE")), gnomeFirst);
    EXPECT_EQ(SettingsPanes::candidates(Pane::Displays, QString()), gnomeFirst);
    EXPECT_EQ(SettingsPanes::candidates(Pane::SystemMonitor, QStringLiteral("KDE")).first(),
              QStringLiteral("org.kde.plasma-systemmonitor.desktop"));
}

// Desktop entries in a data folder of the test's own: the installed one starts
// and leaves a mark; a pane with nothing installed starts nothing.
TEST(SettingsPanes, TheFirstInstalledEntryStarts)
{
    QTemporaryDir data;
    // Kept to be put back at the end, since the environment is shared by the whole test process.
    const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", data.path().toUtf8());
    QDir(data.path()).mkpath(QStringLiteral("applications"));
    const QString marker = data.filePath(QStringLiteral("started"));
    QFile entry(data.filePath(QStringLiteral("applications/org.kde.filelight.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Filelight\nExec=touch " + QFile::encodeName(marker) + "\n");
    // Closing writes the buffered text out, so the lookup below finds a complete entry.
    entry.close();

    // A KDE entry is found although GNOME is named: the desktop sets the order and excludes
    // nothing.
    EXPECT_EQ(SettingsPanes::entryFor(Pane::Storage, QStringLiteral("GNOME")), entry.fileName());
    EXPECT_TRUE(SettingsPanes::entryFor(Pane::Power, QStringLiteral("GNOME")).isEmpty());
    EXPECT_FALSE(SettingsPanes::open(Pane::Power));
    EXPECT_TRUE(SettingsPanes::open(Pane::Storage));
    // open() returning true does not mean the started program has run yet, so the marker is waited
    // for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 10000));
    // A null array means the variable was not set, which differs from set but empty, so it is
    // unset again.
    if (savedDirs.isNull())
        qunsetenv("XDG_DATA_DIRS");
    else
        qputenv("XDG_DATA_DIRS", savedDirs);
}
