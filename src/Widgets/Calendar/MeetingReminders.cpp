/*
 * Posts a notification shortly before a timed event starts, while the setting for it is on.
 * start() connects to that setting once, and follow() subscribes to or leaves the minute ticker as
 * it changes. Each tick runs check(), which goes through the service's events and posts those that
 * have come within the lead time. The set of identifiers already reminded is what keeps later
 * ticks from repeating a post.
 */
#include "Widgets/Calendar/MeetingReminders.h"

#include <QCoreApplication>

#include <charconv>

#include "Support/DateFormats.h"
#include "Support/Notifier.h"
#include "Widgets/Calendar/EventKitService.h"
#include "Widgets/Calendar/MeetingLink.h"
#include "Widgets/Calendar/CalendarPrefs.h"

MeetingReminders &MeetingReminders::shared()
{
    // Lives for the process; reachable, so never reported as a leak.
    static MeetingReminders *instance = [] {
        Options options;
        // Passed as a function, so the service is fetched only when follow() or check() calls it.
        options.service = [] { return &EventKitService::shared(); };
        options.prefs = &CalendarPrefs::shared();
        options.notifier = &Notifier::shared();
        return new MeetingReminders(options);
    }();
    return *instance;
}

MeetingReminders::MeetingReminders(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    if (!m_options.ticker)
        m_options.ticker = &ClockTicker::shared();
}

void MeetingReminders::start()
{
    // A second call would connect the setting's signal twice.
    if (m_started)
        return;
    m_started = true;
    if (m_options.prefs)
        connect(m_options.prefs, &CalendarPrefs::meetingRemindersChanged, this, &MeetingReminders::follow);
    // The signal reports later changes only, so the current value is applied here.
    follow();
}

void MeetingReminders::follow()
{
    const bool on = m_options.prefs && m_options.prefs->meetingReminders();
    // The active test keeps a repeated signal from adding a second tick connection. Subscription
    // and connection are made together and dropped together.
    if (on && !m_tick.isActive()) {
        // Made now, so the events have loaded by the first check.
        if (m_options.service)
            m_options.service();
        m_tick = ClockSubscription(m_options.ticker, ClockTicker::Period::Minute);
        m_tickConnection = connect(m_options.ticker, &ClockTicker::minuteTick, this, &MeetingReminders::check);
    } else if (!on) {
        disconnect(m_tickConnection);
        m_tick = {};
    }
}

// Writes the shortest decimal form that reads back as the same number, with at least one decimal:
// 1700000000 gives "1700000000.0", 1700000000.25 stays as it is. A number too long for the buffer
// gives "0.0".
QString MeetingReminders::secondsText(double seconds)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    if (error != std::errc())
        return QStringLiteral("0.0");
    // to_chars writes no terminating null, so the length comes from the end pointer.
    QString text = QString::fromLatin1(buffer, end - buffer);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

// The start time is part of the identifier, so an event moved to another time is reminded again,
// and occurrences that share an identifier stay distinct. Without an identifier the title stands
// in, then a fixed word.
QString MeetingReminders::identifier(const CalendarEvent &event)
{
    QString name = event.identifier;
    if (name.isEmpty())
        name = event.title.value_or(QString());
    if (name.isEmpty())
        name = QStringLiteral("event");
    return QStringLiteral("meeting-") + name + QLatin1Char('-')
           + secondsText(double(event.start.toMSecsSinceEpoch()) / 1000.0);
}

void MeetingReminders::check()
{
    if (!m_options.prefs || !m_options.prefs->meetingReminders() || !m_options.service || !m_options.notifier)
        return;
    EventKitService *service = m_options.service();
    if (!service)
        return;
    const QDateTime now = m_options.now();
    for (const CalendarEvent &event : service->events()) {
        // An event starting exactly now counts as begun and gets no reminder.
        if (event.allDay || event.start <= now)
            continue;
        // The limit itself is inside: if leadSeconds were 300, a 10:00 event would be skipped at
        // 9:54 and posted at 9:55.
        if (now.msecsTo(event.start) > qint64(leadSeconds) * 1000)
            continue;
        const QString id = identifier(event);
        if (m_reminded.contains(id))
            continue;
        // Recorded before posting, so the following ticks inside the lead time pass this event
        // over.
        m_reminded.insert(id);

        const QString time = DateFormats::shortTime(event.start);
        const std::optional<QUrl> link = MeetingLink::find(event);
        const QString title = event.title.value_or(QString()).isEmpty() ? tr("Upcoming event") : *event.title;
        const QString service = link ? MeetingLink::serviceName(*link) : QString();
        //: %1 is the event's start time, %2 the name of a video-meeting service such as Zoom.
        const QString body = !service.isEmpty() ? tr("Starts at %1 · Join on %2").arg(time, service)
                             //: %1 is the event's start time.
                             : link ? tr("Starts at %1 · Join the meeting").arg(time)
                             //: %1 is the event's start time.
                                    : tr("Starts at %1").arg(time);
        m_options.notifier->post(id, title, body, link.value_or(QUrl()),
                                 link ? Notifier::meetingCategory : QString());
    }
}
