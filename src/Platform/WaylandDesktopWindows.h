#pragma once

#include <QByteArray>

#include <memory>

#include "Platform/DesktopWindows.h"
#include "Platform/ToplevelList.h"

class QSocketNotifier;
struct wl_display;

// The windows a Wayland compositor shares with task bars, on a Wayland connection of our own
// (the bar itself stays an X11 client): wlroots' foreign-toplevel list (sway, Hyprland, labwc,
// river, niri…) or KDE Plasma's window management, whichever is offered, the former first.
// Events are read on the event loop; the only wait is the bounded one at connect for the
// compositor's globals. Where neither list is offered (GNOME) the source is unavailable.
class WaylandDesktopWindows final : public DesktopWindows
{
    Q_OBJECT
public:
    enum class Protocol { None, Wlroots, Plasma };

    // An empty name means $WAYLAND_DISPLAY; none set means no connection.
    explicit WaylandDesktopWindows(const QByteArray &displayName = {}, QObject *parent = nullptr);
    ~WaylandDesktopWindows() override;

    bool isAvailable() const override { return m_protocol != Protocol::None; }
    Protocol protocol() const { return m_protocol; }
    QList<DesktopWindow> clients() override { return m_list.windows(); }
    std::optional<DesktopWindow> window(quint64 id) override;
    std::optional<quint64> activeWindow() override { return m_list.activeWindow(); }
    void activate(quint64 id) override;
    // The protocols carry no pixels; the switcher falls back to the entry's icon.
    QImage icon(quint64, int) override { return {}; }

    struct Globals;
    struct Handle;

private:
    void readEvents();
    void flush();
    void lose();
    // Marks the list changed once the batch of events being dispatched is through.
    void changed(bool list, bool active);
    friend struct Globals;
    friend struct Handle;

    wl_display *m_display = nullptr;
    std::unique_ptr<Globals> m_globals;
    QSocketNotifier *m_notifier = nullptr;
    Protocol m_protocol = Protocol::None;
    ToplevelList m_list;
    bool m_listChanged = false;
    bool m_activeChanged = false;
};
