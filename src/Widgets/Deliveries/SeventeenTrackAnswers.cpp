/*
 * Reads the tracking service's nested answers into flat records and maps its status words and
 * times to what the deliveries use. Small readers, one per JSON level, are passed as functions to
 * nested() and nestedList(), which tell a missing member from one that does not read. A failure at
 * any depth marks the enclosing Reader as failed and climbs level by level until the whole answer
 * is nothing. readResponse() handles the envelope common to both answers, and the two public
 * readers differ only in how they read an accepted element. No state is kept between calls.
 */
#include "Widgets/Deliveries/SeventeenTrackAnswers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextBoundaryFinder>

#include <functional>

#include "RecordCoding.h"
#include "Support/DateFormats.h"
#include "Support/IsoDate.h"

using RecordCoding::Reader;

namespace SeventeenTrackAnswers {

namespace {

bool absent(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull();
}

// An optional nested record: absent or null gives nothing, anything that does not read fails.
template <typename R>
std::optional<R> nested(Reader &r, const QJsonObject &object, const QString &key,
                        const std::function<std::optional<R>(const QJsonValue &)> &read)
{
    // After an earlier failure the rest is skipped, so a reader can ask for several members in a
    // row and test ok() once at the end.
    if (!r.ok())
        return std::nullopt;
    const QJsonValue value = object.value(key);
    if (absent(value))
        return std::nullopt;
    std::optional<R> record = read(value);
    // Nothing is returned both for an absent member and for an unreadable one. Marking the reader
    // is what tells them apart, so callers must check ok() before they trust an empty result.
    if (!record)
        r.fail();
    return record;
}

// An optional list of records; every element must read.
template <typename R>
std::optional<QList<R>> nestedList(Reader &r, const QJsonObject &object, const QString &key,
                                   const std::function<std::optional<R>(const QJsonValue &)> &read)
{
    // The lambda borrows read by reference, which holds because nested() runs it before returning.
    // A value that is present but no array fails, while an empty array gives an empty list.
    return nested<QList<R>>(r, object, key, [&read](const QJsonValue &value) -> std::optional<QList<R>> {
        if (!value.isArray())
            return std::nullopt;
        QList<R> list;
        for (const QJsonValue &element : value.toArray()) {
            std::optional<R> record = read(element);
            // One bad element fails the list; skipping it would hide that the answer was only
            // partly understood.
            if (!record)
                return std::nullopt;
            list.append(std::move(*record));
        }
        return list;
    });
}

std::optional<Event> readEvent(const QJsonValue &json)
{
    Reader r(json);
    Event e;
    // All three members may be missing, so an event can be present and still hold no text, time or
    // place.
    e.timeIso = r.optional<QString>(QStringLiteral("time_iso"));
    e.description = r.optional<QString>(QStringLiteral("description"));
    e.location = r.optional<QString>(QStringLiteral("location"));
    if (!r.ok())
        return std::nullopt;
    return e;
}

// {"status": "..."}: the word, or an empty optional inside a present record.
std::optional<std::optional<QString>> readStatus(const QJsonValue &json)
{
    Reader r(json);
    std::optional<QString> status = r.optional<QString>(QStringLiteral("status"));
    if (!r.ok())
        return std::nullopt;
    return status;
}

// The outer optional says whether the record reads, the inner one whether it has a "from". A range
// without a start is therefore a success that holds nothing.
std::optional<std::optional<QString>> readRange(const QJsonValue &json)
{
    Reader r(json);
    std::optional<QString> from = r.optional<QString>(QStringLiteral("from"));
    if (!r.ok())
        return std::nullopt;
    return from;
}

std::optional<std::optional<QString>> readMetrics(const QJsonValue &json)
{
    Reader r(json);
    const auto range = nested<std::optional<QString>>(r, json.toObject(), QStringLiteral("estimated_delivery_date"),
                                                      readRange);
    if (!r.ok())
        return std::nullopt;
    // An absent range becomes an empty inner optional, and the return type wraps it once more, so
    // the caller sees a readable record without a date and not a failure.
    return range.value_or(std::nullopt);
}

std::optional<QList<Event>> readProvider(const QJsonValue &json)
{
    Reader r(json);
    const auto events = nestedList<Event>(r, json.toObject(), QStringLiteral("events"), readEvent);
    if (!r.ok())
        return std::nullopt;
    // A provider without events gives an empty list, because nothing would mean that the provider
    // does not read.
    return events.value_or(QList<Event>());
}

std::optional<QList<Event>> readTracking(const QJsonValue &json)
{
    Reader r(json);
    // Every provider must read, although only the events of the first are passed on: with two
    // providers, bad data in the second still fails the answer.
    const auto providers = nestedList<QList<Event>>(r, json.toObject(), QStringLiteral("providers"), readProvider);
    if (!r.ok())
        return std::nullopt;
    // Tested first because first() needs a non-empty list.
    if (!providers || providers->isEmpty())
        return QList<Event>();
    return providers->first();
}

std::optional<TrackInfo> readTrackInfoRecord(const QJsonValue &json)
{
    Reader r(json);
    const QJsonObject object = json.toObject();
    TrackInfo info;
    // value_or() flattens two cases into one: no latest_status at all, and a latest_status without
    // a word. A latest_status that does not read also ends up empty here, but it has marked r and
    // is caught by ok() below.
    info.status = nested<std::optional<QString>>(r, object, QStringLiteral("latest_status"), readStatus)
                      .value_or(std::nullopt);
    info.latestEvent = nested<Event>(r, object, QStringLiteral("latest_event"), readEvent);
    info.estimatedFrom = nested<std::optional<QString>>(r, object, QStringLiteral("time_metrics"), readMetrics)
                             .value_or(std::nullopt);
    // Absent tracking and tracking without events both end as an empty list, so users of the
    // record need no separate test.
    info.firstProviderEvents =
        nested<QList<Event>>(r, object, QStringLiteral("tracking"), readTracking).value_or(QList<Event>());
    if (!r.ok())
        return std::nullopt;
    return info;
}

std::optional<TrackResult> readTrackResult(const QJsonValue &json)
{
    Reader r(json);
    TrackResult result;
    result.number = r.required<QString>(QStringLiteral("number"));
    // The number is required but the details are not: a result can name a parcel and have no
    // trackInfo yet.
    result.trackInfo = nested<TrackInfo>(r, json.toObject(), QStringLiteral("track_info"), readTrackInfoRecord);
    if (!r.ok())
        return std::nullopt;
    return result;
}

std::optional<QString> readAccepted(const QJsonValue &json)
{
    Reader r(json);
    QString number = r.required<QString>(QStringLiteral("number"));
    if (!r.ok())
        return std::nullopt;
    return number;
}

std::optional<Rejected> readRejected(const QJsonValue &json)
{
    Reader r(json);
    Rejected rejected;
    rejected.number = r.optional<QString>(QStringLiteral("number"));
    // Rejected is borrowed here to carry just the code and message out of the inner object; its
    // number and hasError stay unset and are not used.
    const auto error = nested<Rejected>(r, json.toObject(), QStringLiteral("error"),
                                        [](const QJsonValue &value) -> std::optional<Rejected> {
                                            Reader e(value);
                                            Rejected failure;
                                            failure.errorCode = e.optional<qint64>(QStringLiteral("code"));
                                            failure.errorMessage = e.optional<QString>(QStringLiteral("message"));
                                            if (!e.ok())
                                                return std::nullopt;
                                            return failure;
                                        });
    if (!r.ok())
        return std::nullopt;
    if (error) {
        // Set for any error object that is present, even one with neither code nor message, so the
        // flag and not the two fields tells whether an error was given.
        rejected.hasError = true;
        rejected.errorCode = error->errorCode;
        rejected.errorMessage = error->errorMessage;
    }
    return rejected;
}

template <typename Accepted>
std::optional<Response<Accepted>> readResponse(const QByteArray &body,
                                               const std::function<std::optional<Accepted>(const QJsonValue &)> &read)
{
    // Bytes that are not JSON end here; from then on the outer reader r collects every failure,
    // including those inside "data".
    const std::optional<QJsonValue> json = RecordCoding::parse(body);
    if (!json)
        return std::nullopt;
    Reader r(*json);
    Response<Accepted> response;
    response.code = r.optional<qint64>(QStringLiteral("code"));
    struct Payload
    {
        QList<Accepted> accepted;
        std::optional<QList<Rejected>> rejected;
    };
    // The payload has a reader of its own, p. When it fails, the lambda returns nothing and
    // nested() passes the failure on to r.
    const auto payload = nested<Payload>(r, json->toObject(), QStringLiteral("data"),
                                         [&read](const QJsonValue &value) -> std::optional<Payload> {
                                             Reader p(value);
                                             const QJsonObject object = value.toObject();
                                             Payload data;
                                             data.accepted = nestedList<Accepted>(p, object, QStringLiteral("accepted"), read)
                                                                 .value_or(QList<Accepted>());
                                             // Kept optional, unlike accepted: a missing rejected
                                             // list stays distinct from an empty one, while a
                                             // missing accepted list simply becomes empty.
                                             data.rejected = nestedList<Rejected>(p, object, QStringLiteral("rejected"),
                                                                                  readRejected);
                                             if (!p.ok())
                                                 return std::nullopt;
                                             return data;
                                         });
    if (!r.ok())
        return std::nullopt;
    // Without "data" the answer still reads, with hasData left as it was; the code can then be
    // looked at alone.
    if (payload) {
        response.hasData = true;
        response.accepted = payload->accepted;
        response.rejected = payload->rejected;
    }
    return response;
}

} // namespace

std::optional<Response<TrackResult>> readTrackInfo(const QByteArray &body)
{
    return readResponse<TrackResult>(body, readTrackResult);
}

std::optional<Response<QString>> readRegister(const QByteArray &body)
{
    return readResponse<QString>(body, readAccepted);
}

std::optional<ParcelDelivery::State> state(const std::optional<QString> &status)
{
    using State = ParcelDelivery::State;
    if (!status)
        return std::nullopt;
    // Built once, on the first call. Words must match exactly, including case, so "delivered"
    // finds nothing.
    static const QHash<QString, State> words = {
        {QStringLiteral("InfoReceived"), State::infoReceived},
        {QStringLiteral("InTransit"), State::inTransit},
        {QStringLiteral("Expired"), State::frozen},
        {QStringLiteral("AvailableForPickup"), State::readyForPickup},
        {QStringLiteral("OutForDelivery"), State::outForDelivery},
        {QStringLiteral("DeliveryFailure"), State::failedAttempt},
        {QStringLiteral("Delivered"), State::delivered},
        {QStringLiteral("Exception"), State::exception},
        {QStringLiteral("NotFound"), State::notFound},
    };
    // An unknown or missing word gives nothing, not a default state, which leaves the choice to
    // the caller.
    const auto it = words.constFind(*status);
    if (it == words.cend())
        return std::nullopt;
    return *it;
}

QString leadingCharacters(const QString &text, int count)
{
    // Counts characters as a reader sees them, so a letter with a combining accent or a joined
    // emoji is one and is not cut in half.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = graphemes.toNextBoundary();
        // The finder gives -1 once the text has run out. For "Mon" and a count of 10 the
        // boundaries are 1, 2 and 3, and the fourth step returns the whole text.
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

std::optional<QString> shortDate(const std::optional<QString> &text, const QTimeZone &zone, const QLocale &locale)
{
    // Empty text is treated like missing text, so a row does not get a blank date.
    if (!text || text->isEmpty())
        return std::nullopt;
    // A time that reads is moved to the given zone before formatting, so the weekday and day
    // belong to that zone.
    if (const std::optional<QDateTime> when = IsoDate::parse(*text))
        return DateFormats::withSkeleton("EEEdMMMjmm", when->toTimeZone(zone), locale);
    // Text that does not read as a time is shown shortened: "2024-05-03 evening" becomes
    // "2024-05-03".
    return leadingCharacters(*text, 10);
}

} // namespace SeventeenTrackAnswers
