/*
 * Reads a delivery and its events from JSON and turns them into the short text a row shows. The
 * status code is kept raw, and state() maps it to a State only when asked, so an unknown code does
 * not stop a delivery from being read. summary() joins the title of the effective state with
 * expectedText(), or with an event when there is no expectation. The current time, zone and locale
 * come in as arguments, so the same input gives the same text.
 */
#include "Widgets/Deliveries/ParcelDelivery.h"

#include <cmath>

#include "RecordCoding.h"
#include "Support/DateFormats.h"
#include "Platform/Rounding.h"

using RecordCoding::Reader;

std::optional<ParcelDelivery::Event> ParcelDelivery::Event::fromJson(const QJsonValue &json)
{
    Reader r(json);
    Event e;
    e.event = r.required<QString>(QStringLiteral("event"));
    e.date = r.optional<QString>(QStringLiteral("date"));
    e.location = r.optional<QString>(QStringLiteral("location"));
    if (!r.ok())
        return std::nullopt;
    return e;
}

std::optional<ParcelDelivery> ParcelDelivery::fromJson(const QJsonValue &json)
{
    Reader r(json);
    ParcelDelivery d;
    d.carrierCode = r.required<QString>(QStringLiteral("carrier_code"));
    d.description = r.required<QString>(QStringLiteral("description"));
    d.statusCode = r.required<qint64>(QStringLiteral("status_code"));
    d.trackingNumber = r.required<QString>(QStringLiteral("tracking_number"));
    d.dateExpected = r.optional<QString>(QStringLiteral("date_expected"));
    d.timestampExpected = r.optional<double>(QStringLiteral("timestamp_expected"));
    d.events = r.records<Event>(QStringLiteral("events"));
    if (!r.ok())
        return std::nullopt;
    return d;
}

std::optional<ParcelDelivery::State> ParcelDelivery::state(qint64 raw)
{
    // The range test relies on the State values running from 0 to 8 without a gap: 8 gives
    // infoReceived, while -1 and 9 give nothing. A new state must extend the end and replace
    // infoReceived here.
    if (raw < 0 || raw > qint64(State::infoReceived))
        return std::nullopt;
    return State(raw);
}

QString ParcelDelivery::title(State state)
{
    switch (state) {
    case State::delivered: return tr("Delivered");
    case State::frozen: return tr("No recent updates");
    case State::inTransit: return tr("In transit");
    case State::readyForPickup: return tr("Ready for pickup");
    case State::outForDelivery: return tr("Out for delivery");
    case State::notFound: return tr("Not found yet");
    case State::failedAttempt: return tr("Delivery attempt failed");
    case State::exception: return tr("Needs attention");
    case State::infoReceived: return tr("Label created");
    }
    // Reached only by a State value that matches no enumerator. The switch has no default, so the
    // compiler can warn when a new state lacks a title.
    return {};
}

namespace {

// The instant of a timestamp, or nothing when it lies outside the range of dates.
std::optional<QDateTime> instant(double seconds)
{
    // About ±3 million years: inside both qint64 milliseconds and QDateTime's range.
    constexpr double limit = 1e14;
    // Fractions of a second survive as milliseconds: 1714730400.5 becomes 1714730400500.
    const std::optional<qint64> ms = roundedToInteger(seconds * 1000.0);
    if (!ms || std::fabs(seconds) > limit)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ms, QTimeZone::utc());
}

} // namespace

std::optional<QString> ParcelDelivery::expectedText(const QDateTime &now, const QTimeZone &zone,
                                                    const QLocale &locale) const
{
    // A parcel that has arrived or is waiting at the counter has nothing left to expect, even if
    // the answer still carries a date.
    if (statusCode == qint64(State::delivered) || statusCode == qint64(State::readyForPickup))
        return std::nullopt;
    // A timestamp wins over the carrier's text; one that is absent or out of range falls through
    // to dateExpected below.
    if (const std::optional<QDateTime> when = timestampExpected ? instant(*timestampExpected) : std::nullopt) {
        const QDateTime local = when->toTimeZone(zone);
        // Both dates are taken in the same zone, since the day can differ from UTC: 23:30 UTC on 2
        // May is already 3 May at UTC+2, so a parcel due on 3 May reads "today" there.
        const QDate today = now.toTimeZone(zone).date();
        if (local.date() == today)
            return tr("today");
        if (local.date() == today.addDays(1))
            return tr("tomorrow");
        //: %1 is the expected delivery date, such as “Mon 6 May”.
        return tr("expected %1").arg(DateFormats::withSkeleton("EEEdMMM", local, locale));
    }
    if (dateExpected)
        //: %1 is the expected delivery date, as the carrier wrote it.
        return tr("expected %1").arg(*dateExpected);
    return std::nullopt;
}

QString ParcelDelivery::summary(const QDateTime &now, const QTimeZone &zone, const QLocale &locale) const
{
    // A code such as 42 has no state and reads as in transit here, so it can also get the first
    // event appended below. That event is the first in the list as received; nothing here sorts
    // them.
    const State effective = effectiveState();
    QString text = title(effective);
    if (const std::optional<QString> expected = expectedText(now, zone, locale))
        text += QStringLiteral(" · ") + *expected;
    else if (!events.isEmpty() && effective == State::inTransit)
        text += QStringLiteral(" · ") + events.first().event;
    return text;
}
