#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include "JsonLines.h"
#include "ObjectTree.h"

// The Bluetooth daemon (BlueZ) on the system bus: adapter hci0 powered, with two paired and
// connected devices reporting their batteries: "Studio Headphones" at 42 % and "Trail Mouse" at
// 64 %. Connect and Disconnect change a device's Connected.
class BluetoothDaemon : public QObject
{
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.bluez");

    BluetoothDaemon(QDBusConnection connection, JsonLines &calls, QObject *parent = nullptr);
    bool isUp() const { return m_up; }

private:
    ObjectTree m_tree;
    bool m_up = false;
};
