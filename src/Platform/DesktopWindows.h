#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// One top-level window as the window manager lists it.
struct DesktopWindow
{
    enum class Type { Normal, Dialog, Utility, Dock, Desktop, Toolbar, Menu, Splash, Other };

    quint64 id = 0;
    qint64 pid = 0;    // 0 when the window does not say
    QString instance;  // WM_CLASS, first part
    QString className; // WM_CLASS, second part
    Type type = Type::Normal;
    bool skipTaskbar = false;
    QString title;

    bool operator==(const DesktopWindow &) const = default;
};

// The desktop's windows: which one is active, the list the window manager keeps, their icons,
// and asking the window manager to activate one. Where the desktop does not tell, the lists are
// empty and missesWindows() says so.
class DesktopWindows : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static DesktopWindows &shared();
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership. Returns
    // the fake that was in place before, so fakes can nest.
    static DesktopWindows *setShared(DesktopWindows *windows);

    virtual bool isAvailable() const = 0;
    // Windows exist that this list cannot see: a Wayland session whose compositor shares no
    // window list (GNOME), where only XWayland's windows are known.
    virtual bool missesWindows() const { return false; }
    // In the window manager's order: the oldest mapped first.
    virtual QList<DesktopWindow> clients() = 0;
    virtual std::optional<DesktopWindow> window(quint64 id) = 0;
    // Nothing while no window is active.
    virtual std::optional<quint64> activeWindow() = 0;
    virtual void activate(quint64 id) = 0;
    // The window's own icon at about `size` pixels, or a null image.
    virtual QImage icon(quint64 id, int size) = 0;

signals:
    void activeWindowChanged();
    void clientsChanged();
};
