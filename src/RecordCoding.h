#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// The JSON form of the saved records, as the stored settings files of earlier versions hold it:
// keys equal to the field names, dates as seconds since 2001-01-01 00:00:00 UTC (with
// fractions), UUIDs as upper-case 8-4-4-4-12 text, optional fields left out when empty.
//
// A record type R provides `QJsonObject toJson() const` and
// `static std::optional<R> fromJson(const QJsonValue &)`.
namespace RecordCoding {

// Seconds between 1970-01-01 and 2001-01-01, both UTC.
inline constexpr qint64 referenceDateOffset = 978307200;

// Seconds since the reference date; NaN for an invalid date (which then fails encoding).
double referenceSeconds(const QDateTime &date);
// The UTC date of that many seconds since the reference date, to the millisecond; nothing for
// a value that is not finite or lies outside the range of dates.
std::optional<QDateTime> dateFromReferenceSeconds(double seconds);

// Canonical upper-case text, no braces.
QString uuidText(const QUuid &id);
// Accepts exactly the 36-character 8-4-4-4-12 form, in either case.
std::optional<QUuid> uuidFromText(const QString &text);

// Strictly typed conversions of one JSON value: a value of another JSON type gives nothing,
// and numbers must fit the C++ type exactly (an integer field refuses 1.5).
template <typename T>
std::optional<T> decodeValue(const QJsonValue &value);
template <> std::optional<QString> decodeValue<QString>(const QJsonValue &value);
template <> std::optional<double> decodeValue<double>(const QJsonValue &value);
template <> std::optional<int> decodeValue<int>(const QJsonValue &value);
template <> std::optional<qint64> decodeValue<qint64>(const QJsonValue &value);
template <> std::optional<bool> decodeValue<bool>(const QJsonValue &value);
template <> std::optional<QUuid> decodeValue<QUuid>(const QJsonValue &value);
template <> std::optional<QDateTime> decodeValue<QDateTime>(const QJsonValue &value);
template <> std::optional<QStringList> decodeValue<QStringList>(const QJsonValue &value);
template <> std::optional<QList<double>> decodeValue<QList<double>>(const QJsonValue &value);

QJsonValue encodeValue(const QString &value);
QJsonValue encodeValue(double value);
QJsonValue encodeValue(int value);
QJsonValue encodeValue(qint64 value);
QJsonValue encodeValue(bool value);
QJsonValue encodeValue(const QUuid &value);
QJsonValue encodeValue(const QDateTime &value);
QJsonValue encodeValue(const QStringList &value);
QJsonValue encodeValue(const QList<double> &value);

// Writes an optional field only when it holds a value.
template <typename T>
void insertIfPresent(QJsonObject &object, const QString &key, const std::optional<T> &value)
{
    if (value)
        object.insert(key, encodeValue(*value));
}

// Whole arrays of records, strict: one element that fails fails the array.
template <typename R>
QJsonArray encodeArray(const QList<R> &records)
{
    QJsonArray array;
    for (const R &record : records)
        array.append(record.toJson());
    return array;
}
template <typename R>
std::optional<QList<R>> decodeArray(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<R> records;
    const QJsonArray array = value.toArray();
    records.reserve(array.size());
    for (const QJsonValue &element : array) {
        std::optional<R> record = R::fromJson(element);
        if (!record)
            return std::nullopt;
        records.append(std::move(*record));
    }
    return records;
}

// Reads the fields of one record object. The first missing or mistyped field marks the reader
// failed; the record's decoder checks ok() once at the end.
class Reader
{
public:
    explicit Reader(const QJsonValue &value);

    bool ok() const { return m_ok; }

    // Required: absent, null or of another type fails.
    template <typename T>
    T required(const QString &key)
    {
        if (!m_ok)
            return T();
        std::optional<T> v = decodeValue<T>(m_object.value(key));
        if (!v) {
            m_ok = false;
            return T();
        }
        return std::move(*v);
    }
    // Optional: absent or null gives nothing; present with another type fails.
    template <typename T>
    std::optional<T> optional(const QString &key)
    {
        if (!m_ok)
            return std::nullopt;
        const QJsonValue raw = m_object.value(key);
        if (raw.isUndefined() || raw.isNull())
            return std::nullopt;
        std::optional<T> v = decodeValue<T>(raw);
        if (!v)
            m_ok = false;
        return v;
    }
    // Forgiving: absent (or null) gives the fallback; present with another type still fails.
    template <typename T>
    T orDefault(const QString &key, T fallback)
    {
        std::optional<T> v = optional<T>(key);
        return v ? std::move(*v) : std::move(fallback);
    }
    // A required array of records, every one of which must decode.
    template <typename R>
    QList<R> records(const QString &key)
    {
        if (!m_ok)
            return {};
        std::optional<QList<R>> v = decodeArray<R>(m_object.value(key));
        if (!v) {
            m_ok = false;
            return {};
        }
        return std::move(*v);
    }
    // The same, absent (or null) giving an empty list.
    template <typename R>
    QList<R> recordsOrEmpty(const QString &key)
    {
        if (!m_ok)
            return {};
        const QJsonValue raw = m_object.value(key);
        if (raw.isUndefined() || raw.isNull())
            return {};
        return records<R>(key);
    }

    void fail() { m_ok = false; }

private:
    QJsonObject m_object;
    bool m_ok = true;
};

// False when the value holds a number that is not finite (NaN, infinity), which the JSON form
// cannot carry.
bool isEncodable(const QJsonValue &value);

// Parses JSON text whose top level may be any value (also null or a number).
std::optional<QJsonValue> parse(const QByteArray &text);
// Compact JSON text of any value, or nothing when a number in it is not finite.
std::optional<QByteArray> serialize(const QJsonValue &value);

// The stored form of a list: a JSON array in list order. Nothing when a number in it is not
// finite.
template <typename R>
std::optional<QByteArray> encodeList(const QList<R> &records)
{
    return serialize(encodeArray(records));
}

// A stored list read record by record: the records that decode, in order, and whether anything
// was left out (an element that failed, or text that is no JSON array at all). One bad record
// thus never costs the others.
template <typename R>
struct DecodedList
{
    QList<R> records;
    bool dropped = false;
};

template <typename R>
DecodedList<R> decodeList(const QByteArray &text)
{
    DecodedList<R> result;
    const std::optional<QJsonValue> parsed = parse(text);
    if (!parsed || !parsed->isArray()) {
        result.dropped = true;
        return result;
    }
    const QJsonArray array = parsed->toArray();
    result.records.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (std::optional<R> record = R::fromJson(element))
            result.records.append(std::move(*record));
        else
            result.dropped = true;
    }
    return result;
}

// A single stored record that may be absent, written as the JSON literal null when it is.
template <typename R>
std::optional<QByteArray> encodeOptionalRecord(const std::optional<R> &record)
{
    return record ? serialize(record->toJson()) : serialize(QJsonValue(QJsonValue::Null));
}

template <typename R>
struct DecodedRecord
{
    std::optional<R> record;
    bool dropped = false; // the text held something that is neither null nor a valid record
};

template <typename R>
DecodedRecord<R> decodeOptionalRecord(const QByteArray &text)
{
    DecodedRecord<R> result;
    const std::optional<QJsonValue> parsed = parse(text);
    if (parsed && parsed->isNull())
        return result;
    if (parsed)
        result.record = R::fromJson(*parsed);
    result.dropped = !result.record;
    return result;
}

} // namespace RecordCoding
