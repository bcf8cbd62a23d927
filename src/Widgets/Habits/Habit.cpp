/*
 * Writes one habit as a JSON object and reads it back. Reading is all or nothing: the id, the name
 * and the day list are all required.
 */
#include "Habit.h"

#include <QStringList>

#include <algorithm>

#include "RecordCoding.h"

using namespace RecordCoding;

QJsonObject Habit::toJson() const
{
    // A set has no order; sorting keeps the written text stable from one save to the next.
    QStringList days(doneDays.begin(), doneDays.end());
    std::sort(days.begin(), days.end());
    return QJsonObject{
        {QStringLiteral("id"), encodeValue(id)},
        {QStringLiteral("name"), encodeValue(name)},
        {QStringLiteral("doneDays"), encodeValue(days)},
    };
}

std::optional<Habit> Habit::fromJson(const QJsonValue &json)
{
    Reader r(json);
    Habit habit;
    habit.id = r.required<QUuid>(QStringLiteral("id"));
    habit.name = r.required<QString>(QStringLiteral("name"));
    const QStringList days = r.required<QStringList>(QStringLiteral("doneDays"));
    // One check covers the three reads above, so a half-filled habit is never returned.
    if (!r.ok())
        return std::nullopt;
    // The set drops a day that is listed twice.
    habit.doneDays = QSet<QString>(days.begin(), days.end());
    return habit;
}
