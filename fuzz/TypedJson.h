#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

// D-Bus property maps from JSON, keeping D-Bus types: {"b": true}, {"y": 50}, {"u": 1049604},
// {"i": -1}, {"d": 44.5}, {"s": "AirPods"}; anything else becomes an untyped value.
inline QVariant typedValue(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    if (o.size() != 1)
        return value.toVariant();
    const QString type = o.begin().key();
    const QJsonValue v = o.begin().value();
    if (type == QLatin1String("b"))
        return v.toBool();
    if (type == QLatin1String("y"))
        return QVariant::fromValue(uchar(v.toInt()));
    if (type == QLatin1String("u"))
        return QVariant::fromValue(uint(v.toInteger()));
    if (type == QLatin1String("i"))
        return v.toInt();
    if (type == QLatin1String("d"))
        return v.toDouble();
    if (type == QLatin1String("s"))
        return v.toString();
    return value.toVariant();
}

inline QVariantMap typedMap(const QJsonObject &object)
{
    QVariantMap map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), typedValue(it.value()));
    return map;
}
