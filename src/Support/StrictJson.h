#pragma once

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The one way outside JSON is read (web answers, log lines, stored records): field by field with
// type checks, because QJsonValue converts leniently (a text where a number belongs reads as 0).
// A field is missing (absent or null), present with the expected type, or present with another
// type, which callers treat as an undecodable record.
namespace StrictJson {

template <typename T>
struct Field
{
    bool wrongType = false;
    std::optional<T> value;

    bool ok() const { return !wrongType; }
    bool present() const { return value.has_value(); }
};

// The whole text as one JSON object; nothing for anything else (an array, invalid JSON or
// invalid UTF-8 in a string).
std::optional<QJsonObject> object(QByteArrayView text);
// The whole text as one JSON value of any kind, also a lone null, number or text at the top.
std::optional<QJsonValue> parse(QByteArrayView text);

Field<QString> text(const QJsonObject &object, QLatin1String key);
Field<double> number(const QJsonObject &object, QLatin1String key);
// A number without a fraction in the 64-bit range ("12", also "12.0"); "12.5" or 2^63 are of
// another type.
Field<qint64> integer(const QJsonObject &object, QLatin1String key);
Field<bool> boolean(const QJsonObject &object, QLatin1String key);
Field<QJsonObject> object(const QJsonObject &object, QLatin1String key);
Field<QJsonArray> array(const QJsonObject &object, QLatin1String key);

// The same checks for one value, e.g. an element of an array.
Field<QString> text(const QJsonValue &value);
Field<double> number(const QJsonValue &value);
Field<qint64> integer(const QJsonValue &value);
Field<bool> boolean(const QJsonValue &value);
Field<QJsonObject> object(const QJsonValue &value);
Field<QJsonArray> array(const QJsonValue &value);

} // namespace StrictJson
