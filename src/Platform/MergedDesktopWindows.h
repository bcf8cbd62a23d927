#pragma once

#include <QHash>

#include "Platform/DesktopWindows.h"

// The X11 list and the Wayland one as a single list. On a Wayland session XWayland's windows
// are listed by both: the X11 record is kept (it knows the process, the window type and the
// icon) in the place the compositor gives the window, and native Wayland windows come beside it.
class MergedDesktopWindows final : public DesktopWindows
{
    Q_OBJECT
public:
    // Either may be unavailable; `waylandSession` says whether a missing Wayland list means
    // windows go unseen. Neither source is owned.
    MergedDesktopWindows(DesktopWindows *x11, DesktopWindows *wayland, bool waylandSession, QObject *parent = nullptr);

    bool isAvailable() const override { return m_x11->isAvailable() || m_wayland->isAvailable(); }
    bool missesWindows() const override { return m_waylandSession && !m_wayland->isAvailable(); }
    QList<DesktopWindow> clients() override;
    std::optional<DesktopWindow> window(quint64 id) override;
    std::optional<quint64> activeWindow() override;
    void activate(quint64 id) override;
    QImage icon(quint64 id, int size) override;

    struct Merge
    {
        QList<DesktopWindow> windows;
        QHash<quint64, quint64> x11Of; // a Wayland id listed as its X11 window
    };
    // A Wayland window is an X11 one when its app id is the X11 window's class or instance (in
    // any case) and, in a first pass, their titles agree too; each X11 window stands for one
    // Wayland window at most. X11 windows the compositor does not list come last.
    static Merge merge(const QList<DesktopWindow> &x11, const QList<DesktopWindow> &wayland);

    static bool isWaylandSession();

private:
    DesktopWindows *sourceOf(quint64 id) const;

    DesktopWindows *m_x11;
    DesktopWindows *m_wayland;
    bool m_waylandSession;
    QHash<quint64, quint64> m_x11Of;
};
