#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include "JsonLines.h"
#include "ObjectTree.h"

// NetworkManager on the system bus: online through a Wi-Fi device on "Harbour Wi-Fi", with a
// VPN connection "Quay Office VPN" set up but inactive. ActivateConnection brings a connection
// up (connecting, then connected a moment later); DeactivateConnection takes it down again.
class NetworkManager : public QObject
{
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.NetworkManager");

    NetworkManager(QDBusConnection connection, JsonLines &calls, QObject *parent = nullptr);
    bool isUp() const { return m_up; }

private:
    QDBusMessage activate(const QDBusMessage &call);
    QDBusMessage deactivate(const QDBusMessage &call);
    // Opens an active connection for a settings path, in state `state`.
    QString open(const QString &settings, uint state);
    void setState(const QString &active, uint state);
    void listActive();

    ObjectTree m_tree;
    JsonLines &m_calls;
    QStringList m_active; // active connection paths, oldest first
    int m_nextActive = 1;
    bool m_up = false;
};
