/*
 * Keeps the moment the calendar views draw and merges three causes of redrawing into one signal:
 * changed events, changed access and a new minute. The time comes from the service's clock, not
 * from the tick itself. Setting a moment by hand ends the ticking for good.
 */
#include "Widgets/Calendar/CalendarTileModel.h"

#include "Support/DateFormats.h"

CalendarTileModel::CalendarTileModel(EventKitService *service, QObject *parent, ClockTicker *ticker)
    : QObject(parent)
    , m_service(service ? service : &EventKitService::shared())
    , m_now(m_service->now())
{
    connect(m_service, &EventKitService::eventsChanged, this, &CalendarTileModel::changed);
    connect(m_service, &EventKitService::calendarAccessChanged, this, &CalendarTileModel::changed);
    // Every time these views show is to the minute: the wall clock's minute is when they change.
    ClockTicker *minutes = ticker ? ticker : &ClockTicker::shared();
    m_minutes = ClockSubscription(minutes, ClockTicker::Period::Minute);
    connect(minutes, &ClockTicker::minuteTick, this, [this] {
        // setNow() empties the subscription but leaves this connection in place, so the check
        // keeps a tick from replacing the chosen moment.
        if (!m_minutes.isActive())
            return;
        m_now = m_service->now();
        emit changed();
    });
}

void CalendarTileModel::setNow(const QDateTime &now)
{
    m_minutes = ClockSubscription();
    m_now = now;
    emit changed();
}

QColor CalendarTileModel::colorOf(const CalendarEvent &event)
{
    return event.calendar.color.isValid() ? event.calendar.color : QColor(0x8E, 0x8E, 0x93);
}

QString CalendarTileModel::shortTime(const QDateTime &when)
{
    return DateFormats::shortTime(when);
}
