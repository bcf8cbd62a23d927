/*
 * Produces the calendar's sample events and reminders, with start times worked out from the moment
 * passed in. Most events sit at a fixed distance from that day's midnight, while two hang on a
 * moment shortly after now, so one meeting with a link is close at hand. The list is sorted last,
 * because the moving events can fall anywhere among the fixed ones.
 */
#include "Widgets/Calendar/CalendarDemo.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <algorithm>

#include "SettingEnums.h"

namespace {

struct Colors
{
    static QColor blue() { return SettingEnums::color(AccentChoice::blue); }
    static QColor purple() { return SettingEnums::color(AccentChoice::purple); }
    static QColor pink() { return SettingEnums::color(AccentChoice::pink); }
    static QColor orange() { return SettingEnums::color(AccentChoice::orange); }
    static QColor green() { return SettingEnums::color(AccentChoice::green); }
    static QColor teal() { return QColor(0x30, 0xB0, 0xC7); }
    static QColor indigo() { return QColor(0x58, 0x56, 0xD6); }
    static QColor red() { return QColor(0xFF, 0x3B, 0x30); }
};

// Not named tr: lupdate skips marked texts inside a call of that name.
QString translated(const char *text)
{
    return QCoreApplication::translate("Demo", text);
}

} // namespace

namespace Demo {

QUrl meetingLink()
{
    return QUrl(QStringLiteral("https://zoom.us/j/123456789"));
}

QList<Event> events(const QDateTime &now)
{
    // Midnight in the time zone of now; the offsets below count seconds from it. 34200 is 9:30
    // today, 122400 is 34 hours and so 10:00 tomorrow, and 381600 is 106 hours, 10:00 four days
    // ahead.
    const QDateTime today = now.date().startOfDay(now.timeZone());
    // 35 minutes ahead, cut to the full minute: 10:02:40 gives 10:37:40 and then 10:37:00.
    QDateTime soon = now.addSecs(2100);
    const QTime t = soon.time();
    soon.setTime(QTime(t.hour(), t.minute(), 0));
    // If no valid moment comes out, the two moving events are counted from now itself.
    if (!soon.isValid())
        soon = now;

    struct Entry
    {
        QString title;
        QDateTime start;
        // In seconds; the end is worked out from it when the result is filled.
        int duration;
        QColor color;
        QString location;
        QUrl url;
    };
    const QList<Entry> entries = {
        {translated(QT_TRANSLATE_NOOP("Demo", "Team standup")), today.addSecs(34200), 1800, Colors::blue(), {}, {}},
        {translated(QT_TRANSLATE_NOOP("Demo", "Client call")), today.addSecs(41400), 3600, Colors::purple(), {}, {}},
        {QStringLiteral("Design review"), soon, 2700, Colors::orange(), {}, meetingLink()},
        {translated(QT_TRANSLATE_NOOP("Demo", "Gym")), soon.addSecs(9000), 3600, Colors::green(),
         QStringLiteral("5 Main Street"), {}},
        {translated(QT_TRANSLATE_NOOP("Demo", "Dinner with friends")), today.addSecs(73800), 7200, Colors::pink(),
         QStringLiteral("12 Park Road"), {}},
        {translated(QT_TRANSLATE_NOOP("Demo", "Dentist")), today.addSecs(122400), 3600, Colors::teal(), {}, {}},
        {translated(QT_TRANSLATE_NOOP("Demo", "Flight to Rome")), today.addSecs(205200), 14400, Colors::indigo(),
         translated(QT_TRANSLATE_NOOP("Demo", "Linate Airport")), {}},
        {translated(QT_TRANSLATE_NOOP("Demo", "Product launch")), today.addSecs(381600), 7200, Colors::red(), {}, {}},
    };

    QList<Event> result;
    result.reserve(entries.size());
    for (const Entry &e : entries)
        result.append({e.title, e.start, e.start.addSecs(e.duration), e.color, e.location, e.url,
                       QStringLiteral("Demo")});
    // At 8:00 the design review starts at 8:35 and belongs before the 9:30 standup, though it is
    // listed third. The gym follows it by 9000 seconds, at 11:05, ahead of the 11:30 call.
    std::stable_sort(result.begin(), result.end(),
                     [](const Event &a, const Event &b) { return a.start < b.start; });
    return result;
}

QList<Reminder> reminders()
{
    QList<Reminder> result;
    // The macro only marks the texts for translation; the lookup happens in the loop, on each
    // call.
    for (const char *title : {QT_TRANSLATE_NOOP("Demo", "Send the invoice"),
                              QT_TRANSLATE_NOOP("Demo", "Call the bank"),
                              QT_TRANSLATE_NOOP("Demo", "Buy flowers"),
                              QT_TRANSLATE_NOOP("Demo", "Renew passport")})
        result.append({translated(title), Colors::orange()});
    return result;
}

} // namespace Demo
