/*
 * Converts C++ values to JSON values and back, and JSON values to and from stored text. Reading
 * starts in parse(), and decodeValue() then turns each field into its C++ type or nothing, with
 * dates and UUIDs going through their own helpers. Writing runs the other way: encodeValue()
 * builds the tree and serialize() makes the text, refusing the whole of it if isEncodable() finds
 * a bad number. Nothing here keeps state between calls.
 */
#include "RecordCoding.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>
#include <limits>

#include "Platform/Rounding.h"
#include "Support/StrictJson.h"

namespace RecordCoding {

double referenceSeconds(const QDateTime &date)
{
    if (!date.isValid())
        return std::numeric_limits<double>::quiet_NaN();
    // The subtraction is done in whole milliseconds, so the fraction survives exactly until the
    // final division: 978307201500 - 978307200000 = 1500, which gives 1.5.
    return double(date.toMSecsSinceEpoch() - referenceDateOffset * 1000) / 1000.0;
}

std::optional<QDateTime> dateFromReferenceSeconds(double seconds)
{
    // About ±3 million years: far inside both qint64 milliseconds and QDateTime's range.
    constexpr double limit = 1e14;
    const std::optional<qint64> ms = roundedToInteger(seconds * 1000.0);
    // The limit keeps *ms within about 1e17, so adding the offset below cannot overflow qint64.
    // NaN compares false against it, so refusing NaN rests on roundedToInteger() giving nothing.
    if (!ms || std::fabs(seconds) > limit)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ms + referenceDateOffset * 1000, QTimeZone::utc());
}

QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> uuidFromText(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    // QUuid::fromString() also takes braced text and returns a null id on failure, so the pattern
    // must decide first.
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return QUuid::fromString(text);
}

template <>
std::optional<QString> decodeValue<QString>(const QJsonValue &value)
{
    return StrictJson::text(value).value;
}

template <>
std::optional<double> decodeValue<double>(const QJsonValue &value)
{
    return StrictJson::number(value).value;
}

template <>
std::optional<qint64> decodeValue<qint64>(const QJsonValue &value)
{
    return StrictJson::integer(value).value;
}

template <>
std::optional<int> decodeValue<int>(const QJsonValue &value)
{
    const std::optional<qint64> v = decodeValue<qint64>(value);
    // The range is checked while the number is still 64 bits wide; 2147483648 gives nothing
    // instead of wrapping to a negative int.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*v);
}

template <>
std::optional<bool> decodeValue<bool>(const QJsonValue &value)
{
    return StrictJson::boolean(value).value;
}

template <>
std::optional<QUuid> decodeValue<QUuid>(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return uuidFromText(value.toString());
}

template <>
std::optional<QDateTime> decodeValue<QDateTime>(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    return dateFromReferenceSeconds(value.toDouble());
}

template <>
std::optional<QStringList> decodeValue<QStringList>(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &element : value.toArray()) {
        std::optional<QString> text = StrictJson::text(element).value;
        // One element that is not text discards the whole list, while an empty array still gives
        // an empty list.
        if (!text)
            return std::nullopt;
        list.append(std::move(*text));
    }
    return list;
}

template <>
std::optional<QList<double>> decodeValue<QList<double>>(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<double> list;
    for (const QJsonValue &element : value.toArray()) {
        const std::optional<double> number = StrictJson::number(element).value;
        if (!number)
            return std::nullopt;
        list.append(*number);
    }
    return list;
}

QJsonValue encodeValue(const QString &value) { return value; }
QJsonValue encodeValue(double value) { return value; }
QJsonValue encodeValue(int value) { return value; }
QJsonValue encodeValue(qint64 value) { return value; }
QJsonValue encodeValue(bool value) { return value; }
QJsonValue encodeValue(const QUuid &value) { return uuidText(value); }
// An invalid date becomes NaN here without complaint; it is serialize() that later refuses the
// record holding it.
QJsonValue encodeValue(const QDateTime &value) { return referenceSeconds(value); }
QJsonValue encodeValue(const QStringList &value) { return QJsonArray::fromStringList(value); }

QJsonValue encodeValue(const QList<double> &value)
{
    QJsonArray array;
    for (double d : value)
        array.append(d);
    return array;
}

// toObject() gives an empty object for any other type, so m_ok must record the mismatch; otherwise
// a record with only optional fields would decode from a number or an array.
Reader::Reader(const QJsonValue &value)
    : m_object(value.toObject())
    , m_ok(value.isObject())
{
}

// Walks nested arrays and objects to the first non-finite number. Qt would write such a number as
// null, silently changing the stored value.
bool isEncodable(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return std::isfinite(value.toDouble());
    case QJsonValue::Array:
        for (const QJsonValue &element : value.toArray())
            if (!isEncodable(element))
                return false;
        return true;
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!isEncodable(it.value()))
                return false;
        return true;
    }
    default:
        return true;
    }
}

std::optional<QJsonValue> parse(const QByteArray &text)
{
    return StrictJson::parse(text);
}

std::optional<QByteArray> serialize(const QJsonValue &value)
{
    if (!isEncodable(value))
        return std::nullopt;
    // QJsonDocument takes only an array or object at the top level, so the value travels inside a
    // one-element array. Compact output adds no whitespace, so cutting one byte from each end
    // leaves the bare value: [1.5] becomes 1.5.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace RecordCoding
