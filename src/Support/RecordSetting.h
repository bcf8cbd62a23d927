#pragma once

#include <QJsonArray>

#include "RecordCoding.h"
#include "Support/Setting.h"

// Where an unreadable stored value is kept, under "<key>" + this suffix, before the next write
// replaces it.
inline constexpr const char *unreadableSettingSuffix = ".unreadable";

inline void keepUnreadableSetting(UserDefaults &d, const QString &key)
{
    d.set(key + QLatin1String(unreadableSettingSuffix), d.value(key));
}

// A list of saved records, read record by record: what decodes is kept, and a stored value
// that could not be read whole is copied aside.
template <typename R>
struct RecordListCodec
{
    static std::optional<QList<R>> read(UserDefaults &d, const QString &key)
    {
        if (!d.contains(key))
            return std::nullopt;
        const auto data = d.data(key);
        if (!data) {
            keepUnreadableSetting(d, key);
            return std::nullopt;
        }
        auto decoded = RecordCoding::decodeList<R>(*data);
        if (decoded.dropped)
            keepUnreadableSetting(d, key);
        return std::move(decoded.records);
    }

    // A record that JSON cannot carry (a number that is not finite) is left out of the stored
    // list rather than costing the whole list.
    static QVariant write(const QList<R> &records)
    {
        if (const auto text = RecordCoding::encodeList(records))
            return *text;
        QJsonArray array;
        for (const R &record : records) {
            const QJsonObject json = record.toJson();
            if (RecordCoding::isEncodable(json))
                array.append(json);
        }
        if (const auto text = RecordCoding::serialize(array))
            return *text;
        return {};
    }
};

// One saved record that may be absent, stored as the JSON literal null when it is.
template <typename R>
struct OptionalRecordCodec
{
    static std::optional<std::optional<R>> read(UserDefaults &d, const QString &key)
    {
        if (!d.contains(key))
            return std::nullopt;
        const auto data = d.data(key);
        const auto decoded = RecordCoding::decodeOptionalRecord<R>(data.value_or(QByteArray()));
        if (!data || decoded.dropped)
            keepUnreadableSetting(d, key);
        return std::optional<std::optional<R>>(decoded.record);
    }
    static QVariant write(const std::optional<R> &record)
    {
        if (const auto text = RecordCoding::encodeOptionalRecord(record))
            return *text;
        return {};
    }
};
