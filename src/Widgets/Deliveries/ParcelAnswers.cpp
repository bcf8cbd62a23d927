/*
 * Turns the raw bytes of three Parcel answers into structs, or into nothing when the bytes do not
 * read. Each function parses the body first, lets a Reader pull out the members and asks ok()
 * before it returns a value, so a half-filled struct never gets out. None of them keeps state.
 */
#include "Widgets/Deliveries/ParcelAnswers.h"

#include <QJsonObject>

#include "RecordCoding.h"

using RecordCoding::Reader;

namespace ParcelAnswers {

std::optional<List> readList(const QByteArray &body)
{
    const std::optional<QJsonValue> json = RecordCoding::parse(body);
    if (!json)
        return std::nullopt;
    Reader r(*json);
    List list;
    list.success = r.required<bool>(QStringLiteral("success"));
    list.errorMessage = r.optional<QString>(QStringLiteral("error_message"));
    const QJsonValue deliveries = json->toObject().value(QStringLiteral("deliveries"));
    // A missing or null list leaves deliveries unset while the answer still reads, so an answer
    // with success false and only an error text gets through.
    if (r.ok() && !deliveries.isUndefined() && !deliveries.isNull()) {
        list.deliveries = RecordCoding::decodeArray<ParcelDelivery>(deliveries);
        if (!list.deliveries)
            return std::nullopt;
    }
    if (!r.ok())
        return std::nullopt;
    return list;
}

std::optional<Add> readAdd(const QByteArray &body)
{
    const std::optional<QJsonValue> json = RecordCoding::parse(body);
    if (!json)
        return std::nullopt;
    Reader r(*json);
    Add add;
    add.success = r.required<bool>(QStringLiteral("success"));
    add.errorMessage = r.optional<QString>(QStringLiteral("error_message"));
    if (!r.ok())
        return std::nullopt;
    return add;
}

std::optional<QHash<QString, Carrier>> readCarriers(const QByteArray &body)
{
    const std::optional<QJsonValue> json = RecordCoding::parse(body);
    // The object test matters because toObject() turns any other value into an empty object, which
    // would pass for an answer without carriers.
    if (!json || !json->isObject())
        return std::nullopt;
    const QJsonObject object = json->toObject();
    QHash<QString, Carrier> carriers;
    for (auto it = object.begin(); it != object.end(); ++it) {
        Reader r(it.value());
        Carrier carrier;
        carrier.name = r.required<QString>(QStringLiteral("name"));
        carrier.extraRequired = r.optional<qint64>(QStringLiteral("extra_required"));
        // One unreadable carrier discards the whole map, so a caller gets the full set or nothing;
        // an empty object gives an empty map.
        if (!r.ok())
            return std::nullopt;
        carriers.insert(it.key(), carrier);
    }
    return carriers;
}

} // namespace ParcelAnswers
