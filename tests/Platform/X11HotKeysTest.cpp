// Real key presses on a private X server: the keys are grabbed on its root window and typed
// with xdotool, as a user would type them into any other program.

#include "Platform/X11GlobalKeyGrabber.h"
#include "Support/AppNotifications.h"
#include "Support/HotKeys.h"

#include "fakes/FakeBarVisibility.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "harness/Eventually.h"
#include "harness/XvfbServer.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

// Qt reports the Super key as Meta, so this is the combination that xdotool is told to type as
// "alt+super".
constexpr Qt::KeyboardModifiers altSuper = Qt::AltModifier | Qt::MetaModifier;

struct X11HotKeys : ::testing::Test
{
    // A fatal failure here keeps the test body from running, so no test types at a server that
    // never came up.
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/bin/Xvfb")));
        ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/bin/xdotool")));
        ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
    }

    // Types keys on the server, the way xdotool's "key" names them.
    void type(const QString &keys)
    {
        ASSERT_TRUE(server.run(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("key"), keys}));
    }

    // HotKeys gets a factory instead of a ready grabber. Each run of it connects a new grabber to
    // the private server and keeps a plain pointer to it before ownership passes on, so a test can
    // look inside.
    std::unique_ptr<HotKeys> makeHotKeys()
    {
        return std::make_unique<HotKeys>(
            [this]() -> std::unique_ptr<GlobalKeyGrabber> {
                auto made = std::make_unique<X11GlobalKeyGrabber>(server.display());
                EXPECT_TRUE(made->isConnected());
                grabber = made.get();
                return made;
            },
            &bar);
    }

    XvfbServer server;
    // HotKeys is given this object's address and a lambda holding the fixture, so it must not
    // outlive either; as a local of the test body it goes first.
    FakeBarVisibility bar;
    X11GlobalKeyGrabber *grabber = nullptr; // owned by the HotKeys made last
};

} // namespace

TEST_F(X11HotKeys, AltSuperLHidesAndShowsTheBar)
{
    auto keys = makeHotKeys();
    keys->update(true);
    ASSERT_EQ(keys->registeredCount(), 3);

    type(QStringLiteral("alt+super+l"));
    EXPECT_TRUE(eventually([&] { return bar.toggles == 1; }, 3000));
    EXPECT_FALSE(bar.visible);
    type(QStringLiteral("alt+super+l"));
    EXPECT_TRUE(eventually([&] { return bar.toggles == 2; }, 3000));
    EXPECT_TRUE(bar.visible);

    // Caps Lock and Num Lock make no difference.
    for (const char *lock : {"Caps_Lock", "Num_Lock"}) {
        // X matches a key grab on the exact modifier state, and a lock that is on counts as a
        // modifier. To the server this is therefore another combination than the one without the
        // lock.
        SCOPED_TRACE(lock);
        const int before = bar.toggles;
        type(QString::fromLatin1(lock));
        type(QStringLiteral("alt+super+l"));
        EXPECT_TRUE(eventually([&] { return bar.toggles == before + 1; }, 3000));
        // The second press turns the lock off again, so the next round and the checks after the
        // loop start without it.
        type(QString::fromLatin1(lock));
    }

    // Other combinations stay with the other programs.
    const int before = bar.toggles;
    for (const char *keysTyped : {"l", "alt+l", "super+l", "ctrl+alt+super+l", "alt+super+k"})
        type(QString::fromLatin1(keysTyped));
    // The absence of a press cannot be polled for, so the event loop runs for a fixed time in
    // which a stray one would arrive.
    QTest::qWait(300);
    EXPECT_EQ(bar.toggles, before);

    QSignalSpy opened(&AppNotifications::shared(), &AppNotifications::openWidget);
    type(QStringLiteral("alt+super+m"));
    EXPECT_TRUE(eventually([&] { return opened.size() == 1; }, 3000));
    EXPECT_EQ(opened.at(0).at(0).toString(), QStringLiteral("quick"));
    EXPECT_EQ(bar.shows, 1);

    keys->update(false);
    type(QStringLiteral("alt+super+l"));
    QTest::qWait(300);
    EXPECT_EQ(bar.toggles, before);
}

TEST_F(X11HotKeys, KeyHeldByAnotherClientIsLeftToIt)
{
    X11GlobalKeyGrabber other(server.display());
    QSignalSpy otherPressed(&other, &GlobalKeyGrabber::pressed);
    // This grab has to come before HotKeys registers: X gives a key combination to one client and
    // refuses the next.
    ASSERT_TRUE(other.grab(99, QLatin1Char('m'), altSuper).has_value());

    auto keys = makeHotKeys();
    keys->update(true);
    EXPECT_EQ(keys->registeredCount(), 2);
    // The refused M key is action 2. Its failure does not stop action 3, which comes after it,
    // from being registered.
    EXPECT_EQ(keys->actionIds(), (QList<quint32>{1, 3}));

    type(QStringLiteral("alt+super+m"));
    EXPECT_TRUE(eventually([&] { return otherPressed.size() == 1; }, 3000));
    type(QStringLiteral("alt+super+l"));
    EXPECT_TRUE(eventually([&] { return bar.toggles == 1; }, 3000));
    EXPECT_EQ(bar.shows, 0);
}

TEST_F(X11HotKeys, KeysFollowTheLetterWhenTheLayoutChanges)
{
    auto keys = makeHotKeys();
    keys->update(true);

    // Swap the keys of L and X, as switching to another layout moves letters around.
    Display *display = XOpenDisplay(server.display().constData());
    ASSERT_NE(display, nullptr);
    const KeyCode keyL = XKeysymToKeycode(display, XK_l);
    const KeyCode keyX = XKeysymToKeycode(display, XK_x);
    int perCode = 0;
    KeySym *rowL = XGetKeyboardMapping(display, keyL, 1, &perCode);
    int perCodeX = 0;
    KeySym *rowX = XGetKeyboardMapping(display, keyX, 1, &perCodeX);
    // A row holds perCode keysyms for one keycode. The counts must agree because both writes below
    // use the first one.
    ASSERT_EQ(perCode, perCodeX);
    XChangeKeyboardMapping(display, keyL, perCode, rowX, 1);
    XChangeKeyboardMapping(display, keyX, perCode, rowL, 1);
    XFree(rowL);
    XFree(rowX);
    // Waits until the server has handled both changes before the connection closes.
    XSync(display, False);
    XCloseDisplay(display);
    // The grabber hears of both changes and grabs L again on its new key.
    ASSERT_TRUE(grabber);
    // Until the new grab is in place, typing L would press a key that nobody holds.
    ASSERT_TRUE(eventually([&] { return grabber->holdsKeycode(keyX); }, 5000));

    type(QStringLiteral("alt+super+l"));
    EXPECT_TRUE(eventually([&] { return bar.toggles == 1; }, 3000));
    type(QStringLiteral("alt+super+x")); // now on L's old key
    QTest::qWait(300);
    // A grab left behind on the old key would have made this 2.
    EXPECT_EQ(bar.toggles, 1);
}

// Xlib's default handler for a broken connection exits the process, so getting past the wait is
// itself part of the result.
TEST_F(X11HotKeys, ServerGoingAwayDoesNotEndTheProgram)
{
    auto keys = makeHotKeys();
    keys->update(true);
    ASSERT_EQ(keys->registeredCount(), 3);
    server.stop();
    QTest::qWait(500);
    keys->update(false);
    keys->update(true);
    EXPECT_EQ(keys->registeredCount(), 0);
}

TEST(X11GlobalKeyGrabber, NoDisplayGrabsNothing)
{
    X11GlobalKeyGrabber grabber(":9999");
    // A failed connection still leaves a usable object: it reports the failure here, and grab
    // answers with an empty result.
    EXPECT_FALSE(grabber.isConnected());
    EXPECT_FALSE(grabber.grab(1, QLatin1Char('l'), altSuper).has_value());
}
