/*
 * Reads the RandR outputs of an X server, works out which one is the main display and which sit
 * beside it, and builds the xrandr arguments that mirror or extend them. readOutputs() supplies
 * the list, arrangement() reduces it to names and a mirrored flag, and switchArguments() turns
 * that into arguments. Running xrandr is left to the caller.
 */
#include "Platform/DisplayMirroring.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <memory>

#include "Platform/X11ErrorTrap.h"

namespace DisplayMirroring {

DisplayArrangement arrangement(const QList<DisplayOutput> &allOutputs)
{
    // xrandr addresses outputs by name: one without a name can be neither main nor switched.
    QList<DisplayOutput> outputs;
    for (const DisplayOutput &o : allOutputs) {
        if (!o.name.isEmpty())
            outputs.append(o);
    }
    DisplayArrangement a;
    const DisplayOutput *main = nullptr;
    for (const DisplayOutput &o : outputs) {
        if (o.connected && o.primary) {
            main = &o;
            break;
        }
    }
    // No connected output is marked primary, so the first connected one with an origin takes its
    // place. If all connected outputs are off, the result stays empty.
    if (!main) {
        for (const DisplayOutput &o : outputs) {
            if (o.connected && o.origin) {
                main = &o;
                break;
            }
        }
    }
    if (!main)
        return a;
    a.main = main->name;
    for (const DisplayOutput &o : outputs) {
        // Compared by address, which works because main points into this same list.
        if (&o == main || !o.connected)
            continue;
        a.externals.append(o.name);
        // Only the origins count: two outputs at (0,0) are mirrored whatever their sizes, while an
        // external at (1920,0) beside a main at (0,0) is not.
        if (o.origin && main->origin && *o.origin == *main->origin)
            a.isMirrored = true;
    }
    return a;
}

QStringList switchArguments(const DisplayArrangement &arrangement, bool mirror)
{
    QStringList args;
    if (arrangement.main.isEmpty())
        return args;
    // Extending chains the displays: main A with externals B and C puts B right of A and C right
    // of B. Mirroring points each one at A instead.
    QString previous = arrangement.main;
    for (const QString &name : arrangement.externals) {
        args << QStringLiteral("--output") << name << QStringLiteral("--auto");
        if (mirror)
            args << QStringLiteral("--same-as") << arrangement.main;
        else
            args << QStringLiteral("--right-of") << previous;
        previous = name;
    }
    return args;
}

QList<DisplayOutput> readOutputs(const QByteArray &display)
{
    QList<DisplayOutput> outputs;
    Display *dpy = XOpenDisplay(display.isEmpty() ? nullptr : display.constData());
    if (!dpy)
        return outputs;
    {
        // The inner block ends the trap and frees the RandR objects before the connection they use
        // is closed.
        X11ErrorTrap trap(dpy);
        int eventBase = 0, errorBase = 0;
        const Window root = DefaultRootWindow(dpy);
        if (XRRQueryExtension(dpy, &eventBase, &errorBase)) {
            std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)> res(
                XRRGetScreenResourcesCurrent(dpy, root), &XRRFreeScreenResources);
            const RROutput primary = XRRGetOutputPrimary(dpy, root);
            for (int i = 0; res && i < res->noutput; ++i) {
                std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)> info(
                    XRRGetOutputInfo(dpy, res.get(), res->outputs[i]), &XRRFreeOutputInfo);
                if (!info)
                    continue;
                DisplayOutput o;
                o.name = QString::fromUtf8(info->name, info->nameLen);
                o.connected = info->connection == RR_Connected;
                o.primary = res->outputs[i] == primary;
                if (info->crtc) {
                    std::unique_ptr<XRRCrtcInfo, decltype(&XRRFreeCrtcInfo)> crtc(
                        XRRGetCrtcInfo(dpy, res.get(), info->crtc), &XRRFreeCrtcInfo);
                    // A CRTC without a mode shows no picture, so its output keeps no origin.
                    if (crtc && crtc->mode)
                        o.origin = QPoint(crtc->x, crtc->y);
                }
                outputs.append(o);
            }
        }
        trap.sync();
    }
    XCloseDisplay(dpy);
    return outputs;
}

bool canSwitch()
{
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return false;
    return qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("wayland")
           && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace DisplayMirroring
