/*
 * Holds one to-do as a plain value, compared field by field.
 */
#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

// One entry of the to-do widget.
struct TodoItem
{
    // A new item gets its own id at once; fromJson() replaces it with the stored one.
    QUuid id = QUuid::createUuid();
    QString text;
    bool done = false;

    QJsonObject toJson() const;
    static std::optional<TodoItem> fromJson(const QJsonValue &json);

    bool operator==(const TodoItem &) const = default;
};
