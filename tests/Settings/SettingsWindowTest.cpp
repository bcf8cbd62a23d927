/*
 * Drives the settings window the way the program reaches it: page names, showing and closing, one
 * image per page, and small pickers loaded without the window. show() puts the page into the
 * shared SettingsNavigation, the shared controller's window presents it, and snapshot() saves what
 * that window shows. Both objects outlive a single test, so the tests that show the window start
 * with a SettingsWindowScope, which cleans up even after a failed assertion. QML complaints reach
 * the snapshot test through a message handler that fills a file-level list.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Settings/SettingsNavigation.h"
#include "Settings/SettingsPage.h"
#include "Settings/SettingsWindowController.h"
#include "Support/QmlSupport.h"
#include "Settings/SettingsWindowScope.h"

TEST(SettingsPage, RawValuesRoundTripInSidebarOrder)
{
    // Compared index by index with allCases, so a page that is added or moved needs the same
    // change here.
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
    // Parsing is exact: wrong case, a trailing space, a number or a suffix gives nullopt, not the
    // nearest page.
    for (const char *bad : {"", "General", "widget", "aiUsage ", "0", "general:x"})
        EXPECT_EQ(SettingsPages::fromRawValue(QString::fromLatin1(bad)), std::nullopt) << bad;
}

// The window is made once; the page it shows survives closing, and show() without a page
// keeps it. An equal page is not written again.
TEST(SettingsWindow, ShowKeepsOneWindowAndThePageLastShown)
{
    SettingsWindowScope scope;
    SettingsWindowController &controller = SettingsWindowController::shared();
    SettingsNavigation &navigation = SettingsNavigation::shared();
    // The starting state is a precondition: tests that ran earlier must have released the window
    // and put the page back.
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
    // The root object is null when the QML failed to load; value(0) yields an empty error when the
    // list is empty, so the message is harmless on success.
    ASSERT_TRUE(window->rootObject()) << window->errors().value(0).toString().toStdString();

    SettingsWindowController::show(SettingsPage::aiUsage);
    EXPECT_EQ(changes.count(), 1);
    // Closing only hides the window: the controller still holds it, so the next show() has to
    // return the same pointer.
    window->close();
    SettingsWindowController::show();
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(navigation.page(), SettingsPage::aiUsage);
    SettingsWindowController::show(SettingsPage::aiUsage);
    EXPECT_EQ(changes.count(), 1);
}

// The snapshot hook shows each page in turn and writes one image per page, named by its raw
// value. Without a window nothing is written.
namespace {
// A message handler is a plain function pointer and can't capture anything, so what it collects
// lives outside the test.
QStringList qmlWarnings;
void collectQmlWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Keeps warnings and worse that mention a qrc:/ path, which is where the embedded QML reports
    // from; other messages are dropped and not passed on.
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("qrc:/")))
        qmlWarnings.append(message);
}
} // namespace

TEST(SettingsWindow, SnapshotsWriteOneImagePerPage)
{
    SettingsWindowScope scope;
    // Installed before the first show(), so warnings raised while the window loads are collected
    // too.
    const QtMessageHandler previous = qInstallMessageHandler(collectQmlWarnings);
    QTemporaryDir dir;
    SettingsWindowController &controller = SettingsWindowController::shared();
    controller.snapshot(dir.filePath(QStringLiteral("none.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.png"))));

    const QString keep = qEnvironmentVariable("TAMSEL_TEST_KEEP_SNAPSHOTS");
    const QString folder = keep.isEmpty() ? dir.path() : keep;
    for (SettingsPage page : allCases<SettingsPage>()) {
        SettingsWindowController::show(page);
        // Runs the event loop for a moment so that the page change can load and render before the
        // image is taken.
        QTest::qWait(50);
        controller.snapshot(folder + QLatin1Char('/') + rawValue(page) + QStringLiteral(".png"));
    }
    // Counts every PNG in the folder, so a chosen folder must hold no others; in the temporary one
    // a stray none.png would make it 11.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), 10) << files.join(QLatin1Char(' ')).toStdString();
    for (SettingsPage page : allCases<SettingsPage>()) {
        const QImage image(folder + QLatin1Char('/') + rawValue(page) + QStringLiteral(".png"));
        // A missing or unreadable file gives a null image of size 0 x 0, so this also catches a
        // page that was not written.
        EXPECT_EQ(image.size(), QSize(800, 620)) << rawValue(page).toStdString();
    }
    ASSERT_TRUE(controller.window());
    // Released while the handler is still installed, so warnings from tearing the page down count
    // as well.
    controller.releaseWindow();
    qInstallMessageHandler(previous);
    // Every page loads and binds without a QML error.
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join(QLatin1Char('\n')).toStdString();
}

// Pickers that other pages embed load on their own.
TEST(SettingsWindow, PickersLoad)
{
    QQmlEngine engine;
    setUpQmlEngine(engine);
    for (const char *type : {"StockSymbolsPicker", "WorldClocksPicker", "WeatherCityPicker", "KeyField"}) {
        QQmlComponent component(&engine);
        // The type name is spliced into an Item of fixed size, giving each picker a sized parent
        // as a page would.
        component.setData(QByteArray("import QtQuick\nimport Tamsel\nItem { width: 500; height: 400; ") + type + " {} }",
                          QUrl(QStringLiteral("qrc:/picker.qml")));
        // create() returns null on failure and otherwise hands over ownership; the object is
        // declared last, so it goes before its component and engine.
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << type << ": " << component.errorString().toStdString();
    }
}
