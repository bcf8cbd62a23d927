/*
 * Reads JSON without converting between types, and keeps a missing value apart from one of the
 * wrong type. Whole texts go through object() or parse(), which give nothing on a syntax error.
 * Single values go through the typed readers, which share field() and differ in the check and
 * getter they hand it. The overloads that take a key look the value up and pass it to the same
 * readers.
 */
#include "Support/StrictJson.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariant>

#include <cmath>

namespace StrictJson {

namespace {

template <typename T, typename Check, typename Get>
Field<T> field(const QJsonValue &value, Check check, Get get)
{
    // Null and undefined are the same here: `{"a": null}` and `{}` both give an empty Field for
    // "a".
    if (value.isUndefined() || value.isNull())
        return {};
    if (!check(value))
        return {true, std::nullopt};
    // `get` runs only on a value that passed the check, so the default a QJsonValue getter returns
    // for a wrong type is never taken for data.
    return {false, get(value)};
}

} // namespace

std::optional<QJsonObject> object(QByteArrayView text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &error);
    // Valid JSON with an array at the top is refused too.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// QJsonDocument only takes an object or an array at the top, so a lone value travels inside a
// one-element array.
std::optional<QJsonValue> parse(QByteArrayView text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + text.toByteArray() + ']', &error);
    // The size check catches what the brackets would let through: empty text becomes `[]` with no
    // element, and `1,2` becomes `[1,2]` with two.
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

Field<QString> text(const QJsonValue &value)
{
    return field<QString>(value, [](const QJsonValue &v) { return v.isString(); },
                          [](const QJsonValue &v) { return v.toString(); });
}

Field<double> number(const QJsonValue &value)
{
    // Whole numbers count as doubles in QJsonValue, so 5 reads as 5.0, while the string "5" fails.
    return field<double>(
        value, [](const QJsonValue &v) { return v.isDouble() && std::isfinite(v.toDouble()); },
        [](const QJsonValue &v) { return v.toDouble(); });
}

Field<qint64> integer(const QJsonValue &value)
{
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double bound = 9223372036854775808.0;
    return field<qint64>(
        value,
        [](const QJsonValue &v) {
            if (!v.isDouble())
                return false;
            // The parser keeps a whole number that fits as a 64-bit integer, exactly.
            if (v.toVariant().typeId() == QMetaType::LongLong)
                return true;
            // A number kept as a double can still be whole: 2.5 fails the trunc test, 1e3 is a
            // valid 1000. The lower bound is included because -2^63 is itself a qint64.
            const double d = v.toDouble();
            return std::isfinite(d) && std::trunc(d) == d && d < bound && d >= -bound;
        },
        // Exact for an integer above 2^53 that was parsed as one.
        [](const QJsonValue &v) { return v.toInteger(); });
}

Field<bool> boolean(const QJsonValue &value)
{
    // No truthiness: 0, 1 and "true" all fail.
    return field<bool>(value, [](const QJsonValue &v) { return v.isBool(); },
                       [](const QJsonValue &v) { return v.toBool(); });
}

Field<QJsonObject> object(const QJsonValue &value)
{
    return field<QJsonObject>(value, [](const QJsonValue &v) { return v.isObject(); },
                              [](const QJsonValue &v) { return v.toObject(); });
}

Field<QJsonArray> array(const QJsonValue &value)
{
    // Only the container is checked; its elements may be of mixed types.
    return field<QJsonArray>(value, [](const QJsonValue &v) { return v.isArray(); },
                             [](const QJsonValue &v) { return v.toArray(); });
}

Field<QString> text(const QJsonObject &object, QLatin1String key)
{
    // value() gives undefined for a missing key, which field() reads as absent.
    return text(object.value(key));
}

Field<double> number(const QJsonObject &object, QLatin1String key)
{
    return number(object.value(key));
}

Field<qint64> integer(const QJsonObject &object, QLatin1String key)
{
    return integer(object.value(key));
}

Field<bool> boolean(const QJsonObject &object, QLatin1String key)
{
    return boolean(object.value(key));
}

Field<QJsonObject> object(const QJsonObject &object, QLatin1String key)
{
    // Qualified because the parameter `object` hides the function of that name.
    return StrictJson::object(object.value(key));
}

Field<QJsonArray> array(const QJsonObject &object, QLatin1String key)
{
    return array(object.value(key));
}

} // namespace StrictJson
