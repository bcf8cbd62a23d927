#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "Support/ClockTicker.h"

// The world-clock picker: the configured zones as chips with their local time, adding the
// time zone of a picked city (up to four) and removing a zone.
class WorldClocksModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {zone, title, detail}
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY chipsChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)
public:
    static constexpr int maxCities = 4;

    explicit WorldClocksModel(QObject *parent = nullptr);

    // Tests: the clock that gives "now".
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    QVariantList chips() const;
    bool canAdd() const;
    QString caption() const;
    QString message() const { return m_message; }

    // A picked suggestion ({title, timeZone, ...}) adds its time zone, or explains why not.
    Q_INVOKABLE void add(const QVariantMap &suggestion);
    void add(const QString &title, const QString &timeZone);
    Q_INVOKABLE void remove(const QString &zone);

    // "America/New_York" shows as "New York".
    static QString chipTitle(const QString &zone);

signals:
    void chipsChanged();
    void captionChanged();

private:
    void setMessage(const QString &message);

    std::function<QDateTime()> m_now;
    QString m_message;
    ClockSubscription m_minutes;
};
