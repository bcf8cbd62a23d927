#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include "ObjectTree.h"

// UPower on the system bus: a laptop battery at 81 % discharging (also as the display device),
// mains unplugged, and two Bluetooth accessories: "Trail Mouse" at 64 % and "Studio Headphones"
// at 42 %.
class UPowerDaemon : public QObject
{
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.UPower");

    explicit UPowerDaemon(QDBusConnection connection, QObject *parent = nullptr);
    bool isUp() const { return m_up; }

private:
    ObjectTree m_tree;
    bool m_up = false;
};
