#pragma once

#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

// One habit of the habits widget, with the day keys (YYYY-MM-DD) of the days it was done.
struct Habit
{
    QUuid id = QUuid::createUuid();
    QString name;
    QSet<QString> doneDays;

    QJsonObject toJson() const;
    static std::optional<Habit> fromJson(const QJsonValue &json);

    bool operator==(const Habit &) const = default;
};
