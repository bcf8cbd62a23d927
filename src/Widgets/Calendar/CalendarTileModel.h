#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "Support/ClockTicker.h"
#include "Widgets/Calendar/EventKitService.h"

// What every calendar view model shares: the calendar service it reads, the moment it draws
// (advanced on the shared minute tick while the view exists) and one change signal for all it
// shows.
class CalendarTileModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed)
    Q_PROPERTY(bool granted READ granted NOTIFY changed)

public:
    // `ticker`: none for the shared one.
    CalendarTileModel(EventKitService *service, QObject *parent, ClockTicker *ticker = nullptr);

    EventKitService &service() const { return *m_service; }
    QDateTime now() const { return m_now; }
    // Tests draw at a moment of their choosing; the ticks stop then.
    void setNow(const QDateTime &now);
    bool granted() const { return m_service->calendarAccess() == EventKitService::granted; }

    // Asks for calendar access (or opens the calendar program when it was refused).
    Q_INVOKABLE void requestAccess() { m_service->requestEventAccess(); }
    // The colour of an event's calendar; system gray when it has none.
    static QColor colorOf(const CalendarEvent &event);
    // The short time of a moment in the user's locale ("9:30 AM").
    static QString shortTime(const QDateTime &when);

signals:
    void changed();

private:
    QPointer<EventKitService> m_service;
    QDateTime m_now;
    ClockSubscription m_minutes;
};
