/*
 * Converts parcels and their events to JSON and back for storage. The two directions mirror each
 * other key by key, so a key changed in one must change in the other. Reading goes through a
 * Reader that gathers failures along the way; its verdict is asked once at the end, and one bad
 * field discards the whole record.
 */
#include "TrackedParcel.h"

#include "RecordCoding.h"

using namespace RecordCoding;

QJsonObject TrackedEvent::toJson() const
{
    // Written even when empty, because reading requires it; an absent date or location leaves its
    // key out instead.
    QJsonObject object{{QStringLiteral("description"), encodeValue(description)}};
    insertIfPresent(object, QStringLiteral("date"), date);
    insertIfPresent(object, QStringLiteral("location"), location);
    return object;
}

std::optional<TrackedEvent> TrackedEvent::fromJson(const QJsonValue &json)
{
    Reader r(json);
    TrackedEvent event;
    event.description = r.required<QString>(QStringLiteral("description"));
    event.date = r.optional<QString>(QStringLiteral("date"));
    event.location = r.optional<QString>(QStringLiteral("location"));
    // Until this check the event may be only partly filled, so it must not be handed out earlier.
    if (!r.ok())
        return std::nullopt;
    return event;
}

QJsonObject TrackedParcel::toJson() const
{
    QJsonObject object{
        {QStringLiteral("id"), encodeValue(id)},
        {QStringLiteral("number"), encodeValue(number)},
        {QStringLiteral("title"), encodeValue(title)},
        {QStringLiteral("added"), encodeValue(added)},
        {QStringLiteral("events"), encodeArray(events)},
    };
    // Stored by its raw text, which fromRawValue turns back into the carrier when reading.
    if (carrier)
        object.insert(QStringLiteral("carrier"), rawValue(*carrier));
    insertIfPresent(object, QStringLiteral("status"), status);
    insertIfPresent(object, QStringLiteral("expected"), expected);
    insertIfPresent(object, QStringLiteral("updated"), updated);
    return object;
}

std::optional<TrackedParcel> TrackedParcel::fromJson(const QJsonValue &json)
{
    Reader r(json);
    TrackedParcel parcel;
    parcel.id = r.required<QUuid>(QStringLiteral("id"));
    parcel.number = r.required<QString>(QStringLiteral("number"));
    parcel.title = r.required<QString>(QStringLiteral("title"));
    // An absent carrier is fine and stays empty, but a text that names no known carrier has to be
    // failed by hand: the reader itself sees just a valid string.
    if (const std::optional<QString> raw = r.optional<QString>(QStringLiteral("carrier"))) {
        parcel.carrier = fromRawValue<KnownCarrier>(*raw);
        if (!parcel.carrier)
            r.fail();
    }
    parcel.added = r.required<QDateTime>(QStringLiteral("added"));
    parcel.status = r.optional<QString>(QStringLiteral("status"));
    parcel.events = r.records<TrackedEvent>(QStringLiteral("events"));
    parcel.expected = r.optional<QString>(QStringLiteral("expected"));
    parcel.updated = r.optional<QDateTime>(QStringLiteral("updated"));
    // The defaults of id and added, a new UUID and the current time, do not stand in for missing
    // values, as both are read as required.
    if (!r.ok())
        return std::nullopt;
    return parcel;
}
