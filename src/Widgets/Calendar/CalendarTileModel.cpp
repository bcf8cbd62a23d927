#include "Widgets/Calendar/CalendarTileModel.h"

#include "Support/DateFormats.h"

CalendarTileModel::CalendarTileModel(int periodMs, EventKitService *service, QObject *parent)
    : QObject(parent)
    , m_service(service ? service : &EventKitService::shared())
    , m_now(m_service->now())
{
    connect(m_service, &EventKitService::eventsChanged, this, &CalendarTileModel::changed);
    connect(m_service, &EventKitService::calendarAccessChanged, this, &CalendarTileModel::changed);
    // A timeline counted from when the view was made, not from clock boundaries.
    m_timeline.setInterval(periodMs);
    connect(&m_timeline, &QTimer::timeout, this, [this] {
        m_now = m_service->now();
        emit changed();
    });
    m_timeline.start();
}

void CalendarTileModel::setNow(const QDateTime &now)
{
    m_timeline.stop();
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
