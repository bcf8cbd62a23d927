/*
 * Tests two static functions of CanberraSoundPlayer: one takes a theme name out of quoted
 * gsettings output, the other plays a named sound and returns its result code. The client is
 * steered through PULSE_SERVER, first to a server started here, then to a dead socket.
 */
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <canberra.h>

#include "Platform/SoundPlayer.h"
#include "harness/PulseServer.h"

namespace {

TEST(SoundPlayer, ThemeNameFromGsettings)
{
    // Only a quoted name comes back, without its quotes or trailing newline. Unquoted text, a
    // slash, a space or a leading dot gives an empty string; a dot further in is allowed.
    const struct
    {
        const char *output;
        const char *theme;
    } cases[] = {
        {"'freedesktop'", "freedesktop"}, {"'Yaru'\n", "Yaru"}, {"'ocean-2.0'", "ocean-2.0"},
        {"''", ""}, {"freedesktop", ""}, {"'../etc'", ""}, {"'a b'", ""}, {"'.hidden'", ""}, {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CanberraSoundPlayer::themeFromGsettings(QString::fromUtf8(c.output)), QString::fromUtf8(c.theme))
            << c.output;
}

// The theme's "complete" plays on a real server; no such sound, or no server, plays nothing
// and returns at once.
TEST(SoundPlayer, PlaysTheThemeSoundOnARealServer)
{
    if (!PulseServer::installed())
        GTEST_SKIP() << "pulseaudio is not installed (scripts/setup.sh installs it)";
    // A null sink discards its audio, so the test needs no sound hardware.
    PulseServer server(QStringLiteral("load-module module-null-sink sink_name=out\nset-default-sink out\n"));
    ASSERT_TRUE(server.start());
    const QByteArray previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", server.address().toUtf8());
    EXPECT_EQ(CanberraSoundPlayer::playAndWait(QStringLiteral("complete"), QStringLiteral("freedesktop")), CA_SUCCESS);
    EXPECT_NE(CanberraSoundPlayer::playAndWait(QStringLiteral("no-such-sound-anywhere"), QStringLiteral("freedesktop")),
              CA_SUCCESS);

    qputenv("PULSE_SERVER", "unix:/nonexistent/tamsel-test/native");
    QElapsedTimer clock;
    clock.start();
    EXPECT_NE(CanberraSoundPlayer::playAndWait(QStringLiteral("complete"), QString()), CA_SUCCESS);
    EXPECT_LT(clock.elapsed(), 3000);
    qputenv("PULSE_SERVER", previous);
}

} // namespace
