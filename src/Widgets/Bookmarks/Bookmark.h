#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

// One entry of the bookmarks widget; `url` is the address as the widget stored it.
struct Bookmark
{
    QUuid id = QUuid::createUuid();
    QString title;
    QString url;

    QJsonObject toJson() const;
    static std::optional<Bookmark> fromJson(const QJsonValue &json);

    bool operator==(const Bookmark &) const = default;
};
