#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The stored drinks log: compact JSON, an array of {"date": "2025-03-01T18:30:00Z",
// "kind": "beer"} in logging order. Dates are whole seconds in UTC.
namespace DrinkEntries {

// In declaration order, which is the order of every list of kinds.
enum class Kind { beer, wine, spirits, cocktail };
inline constexpr int kindCount = 4;

QString kindName(Kind kind);
std::optional<Kind> kindFromName(const QString &name);

struct Entry
{
    QDateTime date;
    Kind kind = Kind::beer;

    bool operator==(const Entry &) const = default;
};

struct Decoded
{
    QList<Entry> entries;
    // Something stored could not be read: a bad entry (left out), or a value that is not a
    // list at all.
    bool dropped = false;
};

// Entry by entry: one that lacks a member, has one of the wrong type, an unknown kind or a
// date that is not strict ISO 8601 ("Z" or ±hh:mm, no fraction) is dropped, the rest kept.
Decoded decode(const QByteArray &data);
// Nothing only for a date that cannot be written.
std::optional<QByteArray> encode(const QList<Entry> &entries);

} // namespace DrinkEntries
