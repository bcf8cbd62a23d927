// The apps tile: pinning by drop, unpinning, opening, and the row it shows.

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Platform/DesktopEntryCatalogue.h"
#include "Preferences.h"
#include "Support/QmlSupport.h"
#include "Widgets/Apps/AppsModel.h"
#include "Widgets/Apps/AppsPrefs.h"
#include "Widgets/Apps/RunningAppsTracker.h"
#include "fakes/FakeDesktopApps.h"
#include "fakes/FakeDesktopWindows.h"
#include "harness/TempConfig.h"

namespace {

// Items made by repeaters have no QObject parent: walk the visual tree, in order.
QList<QQuickItem *> itemsNamed(QQuickItem *item, const char *name)
{
    // A match does not end the descent, so the item passed in and matches nested inside other
    // matches are all returned. With no match the list is empty, never an error.
    QList<QQuickItem *> found;
    if (item->objectName() == QLatin1String(name))
        found << item;
    for (QQuickItem *child : item->childItems())
        found << itemsNamed(child, name);
    return found;
}

QUrl app(const char *path)
{
    return QUrl::fromLocalFile(QString::fromLatin1(path));
}

TEST(AppsTile, DropsPinNewDesktopEntriesInDropOrder)
{
    // Every case starts from this one pin, and the whole resulting list is compared, so losing the
    // old pin or changing the order fails as surely as adding a wrong entry.
    const QList<QUrl> pinned{app("/a/One.desktop")};
    struct Case
    {
        const char *what;
        QList<QUrl> dropped;
        QList<QUrl> expected;
        bool accepted;
    };
    // One new entry is enough for a drop to be accepted: the document in the first case is left
    // out while the two apps beside it are pinned. A drop that adds nothing must return the list
    // unchanged and report false.
    const Case cases[] = {
        {"two apps and a document", {app("/a/Two.desktop"), app("/d/notes.txt"), app("/a/Three.desktop")},
         {app("/a/One.desktop"), app("/a/Two.desktop"), app("/a/Three.desktop")}, true},
        {"already pinned", {app("/a/One.desktop")}, pinned, false},
        {"capital extension", {app("/a/Loud.DESKTOP")}, pinned, false},
        {"the same entry twice", {app("/a/Two.desktop"), app("/a/Two.desktop")},
         {app("/a/One.desktop"), app("/a/Two.desktop")}, true},
        {"no name before the extension", {app("/a/.desktop")}, pinned, false},
        {"not a local file", {QUrl("https://example.org/x.desktop")}, pinned, false},
        {"nothing", {}, pinned, false},
    };
    for (const Case &c : cases) {
        const AppsModel::Dropped result = AppsModel::withDropped(pinned, c.dropped);
        EXPECT_EQ(result.pinned, c.expected) << c.what;
        EXPECT_EQ(result.accepted, c.accepted) << c.what;
    }
}

// The shared trackers are built once per program, so they see one window list for good.
FakeDesktopWindows &sharedWindows()
{
    // Allocated once and never deleted, so no destructor runs at program exit while a shared
    // tracker may still point to it.
    static auto *windows = new FakeDesktopWindows;
    return *windows;
}

struct Tile : ::testing::Test
{
    TempConfig config;
    FakeDesktopApps desktop;
    QTemporaryDir dir;

    // The fake outlives every test, so each starts it afresh: a repeated or reordered run must
    // not see the windows or activations of the test before.
    void SetUp() override
    {
        FakeDesktopWindows &windows = sharedWindows();
        windows.activated.clear();
        windows.icons.clear();
        windows.setActive(std::nullopt);
        windows.setClients({});
    }
    QString entry(const char *name, const char *wmClass)
    {
        // The name serves as file name, display name and icon, while wmClass is what ties a window
        // to the entry. For example, entry("Running", "running-app") gives Running.desktop in the
        // test's own directory, matched by windows of class running-app.
        const QString path = dir.filePath(QString::fromLatin1(name) + ".desktop");
        QFile f(path);
        // Closed by the destructor on return, which flushes the bytes, so a caller can read the
        // returned path at once.
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray("[Desktop Entry]\nType=Application\nExec=true\nName=") + name + "\nStartupWMClass=" + wmClass
                + "\nIcon=" + name + "\n");
        return path;
    }
    static DesktopWindow window(quint64 id, const char *className)
    {
        DesktopWindow w;
        w.id = id;
        w.className = QString::fromLatin1(className);
        return w;
    }
};

TEST_F(Tile, ClickRaisesTheNewestWindowOrLaunches)
{
    sharedWindows();
    const QString running = entry("Running", "running-app");
    const QString idle = entry("Idle", "idle-app");
    // The resolver knows entries from the catalogue only: give it these two.
    QList<AppEntry> entries;
    for (const QString &path : {running, idle})
        entries << *DesktopEntryCatalogue::read(path, {});
    // The entries go in before the windows are announced, so that the class running-app can
    // already be matched to Running.desktop when the window list changes.
    DesktopEntryCatalogue::shared().setEntries(entries);
    // Both windows belong to the same application; the one listed last, 9, is the one that opening
    // it must raise.
    sharedWindows().setClients({window(5, "running-app"), window(9, "running-app")});
    // Without this the test could not tell a failed match from a wrong choice in open(), which
    // launches an application that has no window.
    ASSERT_TRUE(RunningAppsTracker::shared().isRunning(running));

    AppsModel model;
    model.open(running);
    model.open(idle);
    // Exact lists show that each call did one thing only: the running application was not launched
    // again, and the idle one activated no window.
    EXPECT_EQ(sharedWindows().activated, QList<quint64>{9});
    EXPECT_EQ(desktop.launched, QStringList{idle});

    model.reveal(idle);
    EXPECT_EQ(desktop.revealed, QList<QStringList>{{idle}});
}

TEST_F(Tile, RemoveUnpinsEveryCopy)
{
    // X is pinned on both sides of Y, so removing just the first match would leave one behind. The
    // pins are URLs, while remove() takes the plain local path.
    AppsPrefs::shared().setPinnedApps({app("/a/X.desktop"), app("/a/Y.desktop"), app("/a/X.desktop")});
    AppsModel model;
    model.remove(QStringLiteral("/a/X.desktop"));
    EXPECT_EQ(AppsPrefs::shared().pinnedApps(), QList<QUrl>{app("/a/Y.desktop")});
}

TEST_F(Tile, RowShowsPinnedIconsWithRunningDots)
{
    sharedWindows();
    const QString running = entry("Dotted", "dotted-app");
    const QString idle = entry("Plain", "plain-app");
    DesktopEntryCatalogue::shared().setEntries({*DesktopEntryCatalogue::read(running, {}), *DesktopEntryCatalogue::read(idle, {})});
    AppsPrefs::shared().setPinnedApps({});

    // Laid out but never drawn: the icons' textures would outlive the test in the renderer.
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent component(&engine);
    component.setData("import Tamsel\nAppsWidget {}", QUrl(QStringLiteral("qrc:/test/Apps.qml")));
    // Declared after the engine and so destroyed before it, as a QML object must not outlive its
    // engine. A failed creation gives null here, and the assertion then prints the component's
    // errors.
    std::unique_ptr<QQuickItem> tile(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(tile) << component.errorString().toStdString();
    QQuickItem *root = tile.get();
    // Walks the tree anew on each call, because changing the pins can make the repeater replace
    // its items. One opacity per pinned app, in row order.
    const auto dots = [&] {
        QList<double> out;
        for (QQuickItem *item : itemsNamed(root, "runningDot"))
            out << item->opacity();
        return out;
    };
    EXPECT_TRUE(dots().isEmpty());

    AppsPrefs::shared().setPinnedApps({QUrl::fromLocalFile(running), QUrl::fromLocalFile(idle)});
    // The wait runs the event loop, which lets the row build its items and any opacity change
    // settle. If it times out, the message gives the number of dots found.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dots() == QList<double>{0, 0}; }, 5000)) << dots().size();
    const qreal pinnedWidth = root->implicitWidth();

    sharedWindows().setClients({window(1, "dotted-app")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return dots() == QList<double>{0.75, 0}; }, 5000)) << dots().size();
    // The dot keeps its room: nothing moves when an application starts.
    EXPECT_EQ(root->implicitWidth(), pinnedWidth);
}

// The panel is loaded by address when it opens; it must still come up whole.
TEST_F(Tile, PlusOpensTheSuggestionsPanel)
{
    AppsPrefs::shared().setPinnedApps({});
    QuickFixture f;
    f.load("AppsWidget { }");
    QQuickItem *plus = f.find("suggestionsButton");
    ASSERT_TRUE(plus);
    // The click is delivered in window coordinates, so the middle of the button is mapped from its
    // own coordinates to the scene first.
    const QPointF centre = plus->mapToScene(QPointF(plus->width() / 2, plus->height() / 2));
    QTest::mouseClick(plus->window(), Qt::LeftButton, {}, centre.toPoint());
    QQuickWindow *window = PopoverHost::shared().windowFor(plus);
    ASSERT_TRUE(window);
    // value(0) gives null for an empty list where at(0) would abort, so a popover without content
    // fails the assertion below instead of ending the program.
    QQuickItem *content = window->contentItem()->childItems().value(0);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->property("status").toInt(), 1); // Loader.Ready
    EXPECT_EQ(content->implicitWidth(), 300);
    // The host is shared and outlives the fixture, so the popover is closed while the button it
    // was opened from still exists.
    PopoverHost::shared().closeAll();
}

} // namespace
