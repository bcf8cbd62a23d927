#pragma once

#include "Widgets/Calendar/CalendarTileModel.h"

// The week strip: seven days from today, a dot under each day on which an event starts.
class WeekModel : public CalendarTileModel
{
    Q_OBJECT
    QML_ELEMENT
    // [{weekday, day, today, hasEvent}] for the seven columns.
    Q_PROPERTY(QVariantList days READ dayRows NOTIFY changed)

public:
    explicit WeekModel(QObject *parent = nullptr) : WeekModel(nullptr, parent) {}
    explicit WeekModel(EventKitService *service, QObject *parent = nullptr);

    struct Day
    {
        QDate date;
        bool hasEvent = false;
    };
    // Calendar days, not 24-hour steps, so a change of clocks neither skips nor repeats a day.
    static QList<Day> days(const QList<CalendarEvent> &events, const QDateTime &now);

    QVariantList dayRows() const;
};

// The rest of today: up to three events and a count of the others.
class AgendaTileModel : public CalendarTileModel
{
    Q_OBJECT
    QML_ELEMENT
    // [{time, title, color}] for at most three events.
    Q_PROPERTY(QVariantList rows READ rowList NOTIFY changed)
    // How many remain beyond the rows shown; 0 shows no badge.
    Q_PROPERTY(int more READ more NOTIFY changed)
    Q_PROPERTY(QString dayText READ dayText NOTIFY changed)
    Q_PROPERTY(QString monthText READ monthText NOTIFY changed)

public:
    explicit AgendaTileModel(QObject *parent = nullptr) : AgendaTileModel(nullptr, parent) {}
    explicit AgendaTileModel(EventKitService *service, QObject *parent = nullptr);

    // Events starting today that have not ended, all-day ones included.
    static QList<CalendarEvent> remaining(const QList<CalendarEvent> &events, const QDateTime &now);

    QVariantList rowList() const;
    int more() const;
    QString dayText() const;
    QString monthText() const;
};
