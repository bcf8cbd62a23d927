#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The world clock's settings: the zones as typed, comma-separated.
class WorldClockPrefs : public QObject, public SharedSettings<WorldClockPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString worldClocks READ worldClocks WRITE setWorldClocks NOTIFY worldClocksChanged)
    Q_PROPERTY(QStringList worldClockZoneIds READ worldClockZoneIds NOTIFY worldClocksChanged)

public:
    explicit WorldClockPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QString worldClocks() const { return m_worldClocks.get(); }
    void setWorldClocks(const QString &value) { m_worldClocks.set(value); }

    // The first four zones this system knows, in the order typed.
    QList<QTimeZone> worldClockZones() const;
    QStringList worldClockZoneIds() const;

signals:
    void worldClocksChanged();

private:
    Setting<QString> m_worldClocks;
};
