#pragma once

#include <QByteArray>
#include <QHash>

#include "Platform/DesktopWindows.h"
#include "Platform/X11Connection.h"

// The window manager's view of an X display (the EWMH root properties), through a connection
// of our own so it works whatever Qt itself renders to: _NET_CLIENT_LIST, _NET_ACTIVE_WINDOW,
// each window's properties, and activation by the client message a pager sends.
class X11DesktopWindows final : public DesktopWindows
{
    Q_OBJECT
public:
    // An empty name means $DISPLAY.
    explicit X11DesktopWindows(const QByteArray &displayName = {}, QObject *parent = nullptr);
    ~X11DesktopWindows() override;

    bool isAvailable() const override { return m_link.display() != nullptr; }
    QList<DesktopWindow> clients() override;
    std::optional<DesktopWindow> window(quint64 id) override;
    std::optional<quint64> activeWindow() override;
    void activate(quint64 id) override;
    QImage icon(quint64 id, int size) override;

private:
    unsigned long atom(const char *name);
    // A property's items: bytes for 8-bit formats, one element per item for 32-bit ones.
    std::optional<QByteArray> bytes(unsigned long window, const char *name, unsigned long type);
    QList<quint32> cardinals(unsigned long window, const char *name, unsigned long type, long maxItems = 1 << 16);
    QList<QByteArray> atomNames(const QList<quint32> &atoms);
    void processEvents();
    void drainLater();
    _XDisplay *display() const { return m_link.display(); }

    X11Connection::Link m_link;
    unsigned long m_root = 0;
    QHash<QByteArray, unsigned long> m_atoms;
    QHash<unsigned long, QByteArray> m_atomNames;
};
