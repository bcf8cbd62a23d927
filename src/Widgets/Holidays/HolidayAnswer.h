#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The public-holiday service's answer: a JSON array of {"date": "2026-12-25", "localName": …,
// "name": …, "global": true|false|null (or absent)}. Read strictly: bytes that are not UTF-8,
// anything but an array of objects, a required text missing or of another type, or a "global"
// that is not a Boolean or null make the whole answer unreadable. Other keys are ignored.
namespace HolidayAnswer {

struct Holiday
{
    QString date; // as sent; see day()
    QString localName;
    QString name;
    std::optional<bool> global;

    QString id() const { return date + name; }
    bool operator==(const Holiday &) const = default;
};

std::optional<QList<Holiday>> parse(const QByteArray &body);

// In the order sent: holidays whose "global" is not false, the first of each date.
QList<Holiday> keep(const QList<Holiday> &holidays);

// The day of a "yyyy-MM-dd" text, exactly that form; nothing for any other text.
std::optional<QDate> day(const QString &text);

} // namespace HolidayAnswer
