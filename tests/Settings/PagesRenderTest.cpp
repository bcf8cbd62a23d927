/*
 * Renders settings pages in the real window and checks the table that describes them. The first
 * test shows a series of pages, saves a snapshot of each and looks for drawn content, while a
 * message handler collects QML warnings. The other two go through the table: section rows must
 * build as components and be listed for their page, and each page must have exactly one whole-page
 * row with a complete sidebar entry.
 */
#include <QColor>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "Preferences.h"
#include "Settings/SettingsNavigation.h"
#include "Settings/SettingsPage.h"
#include "Settings/SettingsWindowController.h"
#include "Support/Keychain.h"
#include "Support/QmlSupport.h"
#include "Widgets/Devices/DevicesPrefs.h"
#include "fakes/FakeSecretStore.h"
#include "Settings/SettingsWindowScope.h"

namespace {
// Global because a Qt message handler is a plain function pointer and cannot capture a local list.
QStringList qmlWarnings;
void collectQmlWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Keeps warnings and worse that name a file in the resources; messages from elsewhere, such as
    // the platform, do not fail the test.
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("qrc:/")))
        qmlWarnings.append(message);
}
} // namespace

// Each page shows in the window without a QML error and draws its content. With
// TAMSEL_TEST_KEEP_SNAPSHOTS set the images stay in that folder for a look.
TEST(SettingsPages, PagesRenderWithoutQmlErrors)
{
    // Fills in some state first, so pages have more than empty defaults to draw: a stored key, an
    // added profile and battery alerts with a lead time.
    FakeSecretStore store;
    store.put(QString(Keychain::service), QStringLiteral("openai-admin"), "sk-admin-stored");
    Keychain keychain(store);
    Keychain::setShared(&keychain);
    Preferences::shared().addProfile();
    DevicesPrefs::shared().setBatteryAlertsEnabled(true);
    DevicesPrefs::shared().setBatteryAlertLead(90);

    SettingsWindowScope scope;
    const QtMessageHandler previous = qInstallMessageHandler(collectQmlWarnings);
    QTemporaryDir dir;
    const QString keep = qEnvironmentVariable("TAMSEL_TEST_KEEP_SNAPSHOTS");
    // The temporary folder is deleted with its images when the test ends; a folder given by the
    // user is not.
    const QString folder = keep.isEmpty() ? dir.path() : keep;
    SettingsWindowController &controller = SettingsWindowController::shared();
    const SettingsPage pages[] = {SettingsPage::widgetOptions, SettingsPage::profiles, SettingsPage::markets,
                                  SettingsPage::aiUsage, SettingsPage::notifications, SettingsPage::about};
    for (SettingsPage page : pages) {
        EXPECT_FALSE(SettingsPages::componentUrl(page).isEmpty()) << rawValue(page).toStdString();
        SettingsWindowController::show(page);
        // Gives the page time to load and paint before the snapshot.
        QTest::qWait(150);
        const QString path = folder + QLatin1Char('/') + rawValue(page) + QStringLiteral(".png");
        controller.snapshot(path);
        const QImage image(path);
        // Also catches an image that was never written, since loading it would give an empty size.
        ASSERT_EQ(image.size(), QSize(800, 620)) << rawValue(page).toStdString();
        // The page area below the header is not blank.
        const QImage area = image.copy(QRect(230, 90, 540, 300));
        // Compares every third pixel in both directions with the top left one and stops at the
        // first difference. An evenly coloured area, as a page that failed to load would leave,
        // never differs.
        const QRgb first = area.pixel(0, 0);
        bool varied = false;
        for (int y = 0; y < area.height() && !varied; y += 3)
            for (int x = 0; x < area.width() && !varied; x += 3)
                varied = area.pixel(x, y) != first;
        EXPECT_TRUE(varied) << rawValue(page).toStdString();
    }
    // The earlier handler comes back before the results are checked, so later output is not
    // collected.
    qInstallMessageHandler(previous);
    // The keychain is local to this test, so the shared pointer must not outlive it.
    Keychain::setShared(nullptr);
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join(QLatin1Char('\n')).toStdString();
}

// The sections the families add through the table exist in the module and each builds on its
// own; a page asks only for its own.
TEST(SettingsPages, FamilySectionsComeFromTheTable)
{
    QQmlEngine engine;
    setUpQmlEngine(engine);
    int sections = 0;
    for (const SettingsPages::View &v : SettingsPages::views()) {
        // The table also holds rows for whole pages, which are not meant to be built as sections
        // here.
        if (v.role != SettingsPages::View::section)
            continue;
        ++sections;
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/") + QLatin1String(v.qmlFile)));
        // The caller owns what create returns. Declared last, the object is destroyed before its
        // component and the engine.
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << v.qmlFile << " " << component.errorString().toStdString();
        // Being in the module is not enough: the page must also get this section's address when it
        // asks for its sections.
        EXPECT_TRUE(SettingsPages::sectionUrls(v.page).contains(component.url())) << v.qmlFile;
    }
    // Without this check, a table with no section rows would pass because the loop did nothing.
    EXPECT_GT(sections, 0);
    EXPECT_TRUE(SettingsPages::sectionUrls(SettingsPage::about).isEmpty());
    EXPECT_EQ(SettingsNavigation::shared().sections(QStringLiteral("widgetOptions")),
              SettingsPages::sectionUrls(SettingsPage::widgetOptions));
    // An unknown page name gives an empty list, not another page's sections.
    EXPECT_TRUE(SettingsNavigation::shared().sections(QStringLiteral("noSuchPage")).isEmpty());
}

// Every page, a family's among them, is one row of the table that carries its sidebar entry;
// a page without a row would silently borrow the first page's.
TEST(SettingsPages, EveryPageIsOneRowWithItsEntry)
{
    for (SettingsPage page : allCases<SettingsPage>()) {
        const auto rows = std::count_if(SettingsPages::views().begin(), SettingsPages::views().end(),
                                        [page](const SettingsPages::View &v) {
                                            // Both conditions are needed, because a page's section
                                            // rows carry the same page value.
                                            return v.page == page && v.role == SettingsPages::View::wholePage;
                                        });
        EXPECT_EQ(rows, 1) << rawValue(page).toStdString();
        // Looks the page up by its raw name, so this also checks that the name leads back to a
        // filled entry.
        const QVariantMap info = SettingsNavigation::shared().info(rawValue(page));
        for (const char *field : {"title", "subtitle", "symbol"})
            EXPECT_FALSE(info.value(QLatin1String(field)).toString().isEmpty()) << rawValue(page).toStdString() << field;
        EXPECT_TRUE(info.value(QStringLiteral("color")).value<QColor>().isValid()) << rawValue(page).toStdString();
    }
    EXPECT_EQ(SettingsPages::title(SettingsPage::markets), QStringLiteral("Markets"));
    EXPECT_EQ(SettingsPages::symbol(SettingsPage::aiUsage), QStringLiteral("sparkles"));
    EXPECT_EQ(SettingsPages::color(SettingsPage::notifications), QColor(0xFF, 0x3B, 0x30));
}
