#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "Bar/DockController.h"
#include "Bar/MenuPopup.h"
#include "Bar/DockPanel.h"
#include "Platform/StatusNotifierItem.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Support/AppActions.h"
#include "Support/AppUpdater.h"
#include "TamselApp.h"
#include "TrayMenu.h"
#include "harness/StandInStatusNotifierWatcher.h"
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
    EXPECT_EQ(app.trayIcon()->title(), QStringLiteral("Tamsel"));
    ASSERT_TRUE(app.trayMenu());

    // A tray on the session bus takes the icon, and its menu shows and hides the bar.
    {
        StandInStatusNotifierWatcher tray(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                                        QStringLiteral("tray host")));
        ASSERT_TRUE(tray.isUp());
        ASSERT_TRUE(eventually([&] { return app.trayIcon()->isRegistered(); }));
        const QString service = app.trayIcon()->serviceName();
        EXPECT_EQ(tray.registered, QStringList{service});
        const QString menuPath = qdbus_cast<QDBusObjectPath>(tray.itemProperties(service).value("Menu")).path();
        const DBusMenuLayout menu = tray.layout(service, menuPath);
        EXPECT_EQ(menu.children.size(), app.trayMenu()->items().size());
        const DBusMenuLayout *toggle = findItem(menu, QStringLiteral("Show / Hide Tamsel"));
        ASSERT_TRUE(toggle);
        DockPanel *panel = DockController::shared().panel();
        tray.click(service, menuPath, toggle->id);
        EXPECT_TRUE(eventually([&] { return !panel->isVisible(); }));
        tray.click(service, menuPath, toggle->id);
        EXPECT_TRUE(eventually([&] { return panel->isVisible(); }));

        // A tray that draws no menus asks for one at the icon: the same items, drawn by us.
        tray.call(service, QLatin1String(StatusNotifierItem::itemPath), QLatin1String(StatusNotifierItem::itemInterface),
                  QStringLiteral("ContextMenu"), {20, 20});
        ASSERT_TRUE(eventually([] { return MenuPopup::shared().isOpen(); }));
        MenuPopup::shared().choose(0, 1); // the profiles
        ASSERT_EQ(MenuPopup::shared().windows().size(), 2);
        MenuPopup::shared().choose(0, 0);
        EXPECT_FALSE(MenuPopup::shared().isOpen());
        EXPECT_TRUE(eventually([&] { return !panel->isVisible(); }));
        AppActions::perform(AppAction::ToggleBar);
        EXPECT_TRUE(eventually([&] { return panel->isVisible(); }));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("tray host"));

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
    QQuickView *window = updater.controller().window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(window->rootObject()) << window->errors().value(0).toString().toStdString();
    EXPECT_TRUE(window->rootObject()->property("text").toString().contains(QLatin1String("system's packages")));
    updater.checkForUpdates();
    EXPECT_EQ(updater.controller().window(), window); // the same window, brought forward

    // Its button closes it; the next check shows it again.
    QMetaObject::invokeMethod(window->rootObject(), "accepted");
    EXPECT_FALSE(window->isVisible());
    updater.checkForUpdates();
    EXPECT_TRUE(window->isVisible());
}
