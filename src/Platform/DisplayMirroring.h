#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

// One RandR output as the X server reports it.
struct DisplayOutput
{
    QString name;
    bool connected = false;
    std::optional<QPoint> origin; // of its CRTC; none while the output is off
    bool primary = false;

    bool operator==(const DisplayOutput &) const = default;
};

// The main display and the others connected beside it.
struct DisplayArrangement
{
    QString main;        // empty when nothing is connected
    QStringList externals;
    bool isMirrored = false; // an external shows the main display's picture

    int externalCount() const { return int(externals.size()); }
    bool operator==(const DisplayArrangement &) const = default;
};

// Mirroring or extending the desktop onto the displays connected by cable, on X11 through
// RandR. The arrangement is the server's own until the session ends: X11 keeps nothing.
namespace DisplayMirroring {

// main = the primary output, else the first connected one with a CRTC; externals = the other
// connected outputs, in the server's order; mirrored = an external's CRTC at the main's origin.
DisplayArrangement arrangement(const QList<DisplayOutput> &outputs);

// The xrandr arguments that mirror every external onto the main display or place them, one
// after the other, to its right. Empty when there is nothing to switch.
QStringList switchArguments(const DisplayArrangement &arrangement, bool mirror);

// The outputs of an X display (`display` as in DISPLAY; empty for the session's own). Empty
// when no X server answers or it has no RandR.
QList<DisplayOutput> readOutputs(const QByteArray &display = {});

// Whether RandR can switch the displays: an X11 session. Under Wayland XWayland's outputs can
// be read but the compositor arranges the displays itself.
bool canSwitch();

} // namespace DisplayMirroring
