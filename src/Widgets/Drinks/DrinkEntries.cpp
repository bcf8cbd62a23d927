/*
 * Converts the drinks list to and from its stored JSON. decode judges entry by entry and reports
 * losses through dropped, while encode is all or nothing. Both directions use the one table of
 * names, so changing a name there makes entries already stored under it unreadable.
 */
#include "Widgets/Drinks/DrinkEntries.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "Support/IsoDate.h"
#include "Support/StrictJson.h"

namespace DrinkEntries {

namespace {

// Indexed by Kind's number, so the order must match the enum.
const char *const kindNames[kindCount] = {"beer", "wine", "spirits", "cocktail"};

} // namespace

QString kindName(Kind kind)
{
    return QString::fromLatin1(kindNames[int(kind)]);
}

std::optional<Kind> kindFromName(const QString &name)
{
    for (int i = 0; i < kindCount; ++i) {
        if (name == QLatin1String(kindNames[i]))
            return Kind(i);
    }
    return std::nullopt;
}

Decoded decode(const QByteArray &data)
{
    Decoded result;
    const std::optional<QJsonValue> root = StrictJson::parse(data);
    if (!root || !root->isArray()) {
        // Tells an unreadable value from an empty array, which also gives no entries but leaves
        // dropped false.
        result.dropped = true;
        return result;
    }
    for (const QJsonValue &value : root->toArray()) {
        const QJsonObject entry = value.toObject();
        const std::optional<QString> date = StrictJson::text(entry, QLatin1String("date")).value;
        const std::optional<QString> kind = StrictJson::text(entry, QLatin1String("kind")).value;
        const auto when = date ? IsoDate::parse(*date) : std::nullopt;
        const auto what = kind ? kindFromName(*kind) : std::nullopt;
        // A date that would not read back the same once written (beyond the years 1 to 9999
        // in UTC) is as bad as a missing one.
        const bool writable = when && IsoDate::parse(IsoDate::format(*when)) == when;
        // toObject turns a non-object into an empty one, so the lookups above simply find nothing
        // and the entry is dropped here.
        if (!value.isObject() || !writable || !what) {
            result.dropped = true;
            continue;
        }
        result.entries.append({*when, *what});
    }
    return result;
}

std::optional<QByteArray> encode(const QList<Entry> &entries)
{
    QJsonArray array;
    for (const Entry &entry : entries) {
        // One invalid date refuses the whole list, so callers filter such entries out first if the
        // rest must survive.
        if (!entry.date.isValid())
            return std::nullopt;
        array.append(QJsonObject{{QStringLiteral("date"), IsoDate::format(entry.date)},
                                 {QStringLiteral("kind"), kindName(entry.kind)}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace DrinkEntries
