#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Widgets/Devices/DeviceBattery.h"

class QJSEngine;
class QQmlEngine;

// How the devices tile and panel show a reading: its colour, help text and status line, with
// freshness judged at the moment they are drawn.
class DevicesRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static DevicesRules *create(QQmlEngine *, QJSEngine *);

    static QColor tint(const DeviceBattery &reading, int threshold, const QDateTime &now);
    // "5 minutes ago", "yesterday": the reading's time relative to now, with the units
    // written out.
    static QString relative(const QDateTime &time, const QDateTime &now);
    static QString help(const DeviceBattery &reading, const QDateTime &now);
    static QString status(const DeviceBattery &reading, const QDateTime &now);

    // For QML, a reading as the service lists it ({name, level, charging, updated}).
    Q_INVOKABLE static QColor tint(const QVariantMap &reading, int threshold);
    Q_INVOKABLE static bool isFresh(const QVariantMap &reading);
    Q_INVOKABLE static QString help(const QVariantMap &reading);
    Q_INVOKABLE static QString status(const QVariantMap &reading);

    static DeviceBattery fromEntry(const QVariantMap &reading);

private:
    DevicesRules() = default;
};
