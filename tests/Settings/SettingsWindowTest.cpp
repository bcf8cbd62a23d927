#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Settings/SettingsNavigation.h"
#include "Settings/SettingsPage.h"
#include "Settings/SettingsWindowController.h"

TEST(SettingsPage, RawValuesRoundTripInSidebarOrder)
{
    const QStringList raw = {"general", "appearance", "widgets", "widgetOptions", "apps",
                             "profiles", "markets", "aiUsage", "notifications", "about"};
    const QList<SettingsPage> pages = allCases<SettingsPage>();
    ASSERT_EQ(pages.size(), raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        EXPECT_EQ(rawValue(pages[i]), raw[i]);
        EXPECT_EQ(SettingsPages::fromRawValue(raw[i]), pages[i]);
        EXPECT_FALSE(SettingsPages::title(pages[i]).isEmpty());
        EXPECT_FALSE(SettingsPages::subtitle(pages[i]).isEmpty());
    }
    for (const char *bad : {"", "General", "widget", "aiUsage ", "0", "general:x"})
        EXPECT_EQ(SettingsPages::fromRawValue(QString::fromLatin1(bad)), std::nullopt) << bad;
}

// The window is made once; the page it shows survives closing, and show() without a page
// keeps it. An equal page is not written again.
TEST(SettingsWindow, ShowKeepsOneWindowAndThePageLastShown)
{
    SettingsWindowController &controller = SettingsWindowController::shared();
    SettingsNavigation &navigation = SettingsNavigation::shared();
    EXPECT_EQ(controller.window(), nullptr);
    EXPECT_EQ(navigation.page(), SettingsPage::general);

    QSignalSpy changes(&navigation, &SettingsNavigation::pageChanged);
    SettingsWindowController::show();
    QQuickView *window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->title(), QStringLiteral("Tamsel Settings"));
    EXPECT_EQ(window->minimumSize(), QSize(720, 500));
    EXPECT_EQ(navigation.page(), SettingsPage::general);
    EXPECT_EQ(changes.count(), 0);
    ASSERT_TRUE(window->rootObject()) << window->errors().value(0).toString().toStdString();

    SettingsWindowController::show(SettingsPage::aiUsage);
    EXPECT_EQ(changes.count(), 1);
    window->close();
    SettingsWindowController::show();
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(navigation.page(), SettingsPage::aiUsage);
    SettingsWindowController::show(SettingsPage::aiUsage);
    EXPECT_EQ(changes.count(), 1);
    controller.releaseWindow();
}
