// Window lists on Wayland: the bookkeeping of toplevel events, the merge with XWayland's list,
// and the whole source on a real compositor (a headless sway running a native client).

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Platform/MergedDesktopWindows.h"
#include "Platform/ToplevelList.h"
#include "Platform/WaylandDesktopWindows.h"
#include "Support/QmlSupport.h"
#include "Widgets/Apps/AppSwitcherModel.h"
#include "fakes/FakeDesktopWindows.h"
#include "harness/Eventually.h"
#include "harness/SwaySession.h"

namespace {

using Type = DesktopWindow::Type;

TEST(ToplevelList, ChangesCountOnceTheirBatchIsDone)
{
    ToplevelList list;
    const quint64 editor = list.add();
    list.setTitle(editor, QStringLiteral("Notes"));
    // Half described: not listed yet.
    EXPECT_TRUE(list.windows().isEmpty());
    list.setAppId(editor, QStringLiteral("org.example.Editor"));
    list.setState(editor, {.active = true});
    EXPECT_TRUE(list.done(editor));
    ASSERT_EQ(list.windows().size(), 1);
    EXPECT_GE(editor, ToplevelList::firstId);
    EXPECT_EQ(list.windows()[0].className, "org.example.Editor");
    EXPECT_EQ(list.windows()[0].instance, "org.example.Editor");
    EXPECT_EQ(list.windows()[0].title, "Notes");
    EXPECT_EQ(list.windows()[0].type, Type::Normal);
    EXPECT_EQ(list.activeWindow(), editor);
    // A batch that changes nothing is no change.
    list.setTitle(editor, QStringLiteral("Notes"));
    EXPECT_FALSE(list.done(editor));

    const quint64 dialog = list.add();
    list.setAppId(dialog, QStringLiteral("org.example.Editor"));
    list.setParent(dialog, editor);
    list.setState(dialog, {.active = true});
    list.setState(editor, {});
    EXPECT_TRUE(list.done(dialog));
    // The editor's own batch is still open: it still counts as active too, but the first
    // listed active one is the answer until its batch ends.
    EXPECT_EQ(list.activeWindow(), editor);
    EXPECT_TRUE(list.done(editor));
    EXPECT_EQ(list.activeWindow(), dialog);
    EXPECT_EQ(list.windows()[1].type, Type::Dialog);

    // A closed parent leaves its dialog on its own; unknown ids change nothing.
    EXPECT_TRUE(list.close(editor));
    ASSERT_EQ(list.windows().size(), 1);
    EXPECT_EQ(list.windows()[0].type, Type::Normal);
    EXPECT_FALSE(list.close(editor));
    EXPECT_FALSE(list.done(editor));
    // A toplevel closed before it was ever described was never listed.
    const quint64 flash = list.add();
    EXPECT_FALSE(list.close(flash));
    EXPECT_NE(list.add(), flash);
    EXPECT_TRUE(list.clear());
    EXPECT_FALSE(list.activeWindow());
}

DesktopWindow win(quint64 id, const char *instance, const char *className, const char *title, qint64 pid = 0)
{
    DesktopWindow w;
    w.id = id;
    w.instance = QString::fromLatin1(instance);
    w.className = QString::fromLatin1(className);
    w.title = QString::fromUtf8(title);
    w.pid = pid;
    return w;
}

TEST(MergedDesktopWindows, XWaylandWindowsAreListedOnceInTheCompositorsOrder)
{
    constexpr quint64 w = ToplevelList::firstId;
    const QList<DesktopWindow> x11 = {
        win(0x400001, "gimp", "Gimp", "Image", 40),
        win(0x400002, "xterm", "XTerm", "shell", 41),
        win(0x400003, "xterm", "XTerm", "top", 42),
        win(0x400004, "xclock", "XClock", "clock", 43), // the compositor does not list it
    };
    const QList<DesktopWindow> wayland = {
        win(w + 1, "org.example.Native", "org.example.Native", "native"),
        win(w + 2, "xterm", "xterm", "top"),     // the class, in another case, and the title
        win(w + 3, "gimp", "gimp", "Image — 2"), // title changed since X11 was read
        win(w + 4, "XTerm", "XTerm", "shell"),
        win(w + 5, "XTerm", "XTerm", "a third"), // no X11 window left for it
    };
    const MergedDesktopWindows::Merge m = MergedDesktopWindows::merge(x11, wayland);
    QList<quint64> ids;
    for (const DesktopWindow &d : m.windows)
        ids << d.id;
    EXPECT_EQ(ids, (QList<quint64>{w + 1, 0x400003, 0x400001, 0x400002, w + 5, 0x400004}));
    EXPECT_EQ(m.windows[1].pid, 42);
    EXPECT_EQ(m.x11Of.value(w + 2), 0x400003u);
    EXPECT_EQ(m.x11Of.value(w + 3), 0x400001u);
    EXPECT_FALSE(m.x11Of.contains(w + 1));

    // Without a compositor list, the X11 one as it is.
    EXPECT_EQ(MergedDesktopWindows::merge(x11, {}).windows, x11);
}

TEST(MergedDesktopWindows, RoutesEachWindowToItsSourceAndTellsWhatItMisses)
{
    FakeDesktopWindows x11;
    FakeDesktopWindows wayland;
    constexpr quint64 w = ToplevelList::firstId;
    x11.list = {win(7, "xterm", "XTerm", "shell")};
    wayland.list = {win(w, "XTerm", "XTerm", "shell"), win(w + 1, "foot", "foot", "~")};
    wayland.active = w;
    MergedDesktopWindows merged(&x11, &wayland, true);
    EXPECT_EQ(merged.clients().size(), 2);
    // The compositor's active window, as the X11 window it is.
    EXPECT_EQ(merged.activeWindow(), 7u);
    merged.activate(w + 1);
    merged.activate(7);
    EXPECT_EQ(wayland.activated, QList<quint64>{w + 1});
    EXPECT_EQ(x11.activated, QList<quint64>{7});
    EXPECT_FALSE(merged.missesWindows());

    QSignalSpy changed(&merged, &DesktopWindows::clientsChanged);
    wayland.setClients({});
    EXPECT_EQ(changed.count(), 1);

    // A Wayland session whose compositor shares no list.
    WaylandDesktopWindows none(QByteArrayLiteral("/nonexistent/wayland-0"));
    EXPECT_FALSE(none.isAvailable());
    EXPECT_TRUE(MergedDesktopWindows(&x11, &none, true).missesWindows());
    EXPECT_FALSE(MergedDesktopWindows(&x11, &none, false).missesWindows());
}

// On GNOME's Wayland session the switcher would stay empty; it says why instead.
TEST(AppSwitcherTile, SaysWhenTheDesktopKeepsItsWindowsToItself)
{
    FakeDesktopWindows windows;
    windows.misses = true;
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent component(&engine);
    component.setData("import Tamsel\nAppSwitcherWidget {}", QUrl(QStringLiteral("qrc:/test/Switcher.qml")));
    std::unique_ptr<QQuickItem> tile(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(tile) << component.errorString().toStdString();
    QQuickItem *note = tile->findChild<QQuickItem *>(QStringLiteral("windowListNote"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(note->property("text").toString().isEmpty());

    // XWayland's windows still count; with any listed, the note gives way.
    windows.setClients({win(7, "xterm", "XTerm", "shell")});
    EXPECT_FALSE(note->isVisible());
    windows.misses = false;
    windows.setClients({});
    EXPECT_FALSE(note->isVisible());
}

// The compositor's list, read as the bar reads it, on a real compositor.
TEST(WaylandWindows, ListsActivatesAndForgetsNativeWindowsOnSway)
{
    SwaySession sway;
    if (!sway.isUp())
        GTEST_SKIP() << sway.error().toStdString();
    WaylandDesktopWindows windows(sway.socket());
    ASSERT_TRUE(windows.isAvailable());
    EXPECT_EQ(windows.protocol(), WaylandDesktopWindows::Protocol::Wlroots);
    EXPECT_TRUE(windows.clients().isEmpty());

    QSignalSpy listChanged(&windows, &DesktopWindows::clientsChanged);
    const auto client = [&](const char *appId, const char *title) {
        return sway.run(QStringLiteral("foot"), {QStringLiteral("--app-id=") + QLatin1String(appId),
                                                 QStringLiteral("--title=") + QString::fromUtf8(title),
                                                 QStringLiteral("sleep"), QStringLiteral("60")});
    };
    const auto titled = [&](const QString &title) -> std::optional<DesktopWindow> {
        for (const DesktopWindow &w : windows.clients()) {
            if (w.title == title)
                return w;
        }
        return std::nullopt;
    };
    client("org.example.Scratch", "Scratch — pad");
    ASSERT_TRUE(eventually([&] { return titled(QStringLiteral("Scratch — pad")).has_value(); }, 10000))
        << "foot's window never showed";
    const DesktopWindow scratch = *titled(QStringLiteral("Scratch — pad"));
    EXPECT_EQ(scratch.className, "org.example.Scratch");
    EXPECT_EQ(scratch.type, Type::Normal);
    EXPECT_GE(listChanged.count(), 1);
    EXPECT_TRUE(eventually([&] { return windows.activeWindow() == scratch.id; }));

    QProcess *second = client("org.example.Other", "Other");
    ASSERT_TRUE(eventually([&] { return titled(QStringLiteral("Other")).has_value(); }, 10000));
    const quint64 other = titled(QStringLiteral("Other"))->id;
    EXPECT_TRUE(eventually([&] { return windows.activeWindow() == other; }));

    // The switcher lists both, and activating one asks the compositor to focus it.
    {
        FakeDesktopWindows fake; // restores the shared one afterwards
        DesktopWindows::setShared(&windows);
        AppSwitcherModel switcher;
        ASSERT_EQ(switcher.items().size(), 2);
        const QVariantMap first = switcher.items()[0].toMap();
        EXPECT_EQ(first.value("name").toString(), "org.example.Scratch");
        EXPECT_FALSE(first.value("active").toBool());
        switcher.activate(first.value("window").toULongLong());
        EXPECT_TRUE(eventually([&] { return windows.activeWindow() == scratch.id; }));
        EXPECT_TRUE(eventually([&] { return switcher.items()[0].toMap().value("active").toBool(); }));
        DesktopWindows::setShared(&fake);
    }

    // A window that closes leaves the list.
    second->kill();
    EXPECT_TRUE(eventually([&] { return !titled(QStringLiteral("Other")).has_value(); }, 5000));
    EXPECT_EQ(windows.clients().size(), 1);
}

} // namespace
