#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The person shown by the favourite-contact widget; stored on its own, not in a list.
struct FavoriteContact
{
    QString name;
    std::optional<QString> phone;
    std::optional<QString> email;

    QJsonObject toJson() const;
    static std::optional<FavoriteContact> fromJson(const QJsonValue &json);

    bool operator==(const FavoriteContact &) const = default;
};
