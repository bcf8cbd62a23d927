#include <QCoreApplication>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "Bar/DockController.h"
#include "Bar/DockPanel.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Support/AppUpdater.h"
#include "TamselApp.h"
#include "harness/TempConfig.h"

// Without the tray icon the launch still starts the updater and shows the bar.
TEST(Startup, LaunchStartsUpdaterAndBarWithoutTrayIcon)
{
    // The bar, like the program, starts once a process and stays.
    if (DockController::shared().isStarted())
        GTEST_SKIP() << "an earlier launch in this process started the bar";
    TempConfig config;
    Preferences::shared().setShowMenuBarIcon(false);
    TamselApp app(Preferences::shared());
    EXPECT_FALSE(app.trayIcon());
    EXPECT_FALSE(DockController::shared().isStarted());

    app.launch();
    EXPECT_FALSE(app.delegate().hasStarted()); // once the event loop runs
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.delegate().hasStarted());
    EXPECT_TRUE(AppUpdater::shared().hasController());
    EXPECT_TRUE(DockController::shared().isStarted());
    EXPECT_TRUE(DockController::shared().panel()->isVisible());

    // The setting adds and removes the icon.
    Preferences::shared().setShowMenuBarIcon(true);
    ASSERT_TRUE(app.trayIcon());
    EXPECT_EQ(app.trayIcon()->toolTip(), QStringLiteral("Tamsel"));
    EXPECT_TRUE(app.trayIcon()->contextMenu());
    Preferences::shared().setShowMenuBarIcon(false);
    EXPECT_FALSE(app.trayIcon());
}

TEST(Startup, UpdaterKeepsTheAutomaticCheckChoiceAndExplainsUpdates)
{
    TempConfig config;
    UserDefaults &defaults = UserDefaults::standard();
    AppUpdater updater(defaults);
    EXPECT_TRUE(updater.isEnabled());
    EXPECT_FALSE(updater.hasController());
    EXPECT_TRUE(updater.automaticallyChecks());
    EXPECT_TRUE(updater.hasController()); // made on first use, once

    updater.setAutomaticallyChecks(false);
    EXPECT_EQ(defaults.boolean(QString::fromLatin1(AppUpdater::automaticChecksKey)), false);
    AppUpdater again(defaults);
    EXPECT_FALSE(again.automaticallyChecks());

    updater.checkForUpdates();
    QMessageBox *window = updater.controller().window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->text().contains(QLatin1String("system's packages")));
    updater.checkForUpdates();
    EXPECT_EQ(updater.controller().window(), window); // the same window, brought forward
}
