/*
 * Turns the contact into a JSON object and back; the keys written by toJson must stay equal to
 * those read by fromJson.
 */
#include "FavoriteContact.h"

#include "RecordCoding.h"

using namespace RecordCoding;

QJsonObject FavoriteContact::toJson() const
{
    QJsonObject object{{QStringLiteral("name"), encodeValue(name)}};
    insertIfPresent(object, QStringLiteral("phone"), phone);
    insertIfPresent(object, QStringLiteral("email"), email);
    return object;
}

std::optional<FavoriteContact> FavoriteContact::fromJson(const QJsonValue &json)
{
    Reader r(json);
    FavoriteContact contact;
    contact.name = r.required<QString>(QStringLiteral("name"));
    contact.phone = r.optional<QString>(QStringLiteral("phone"));
    contact.email = r.optional<QString>(QStringLiteral("email"));
    // One check after the three reads: a failure gives nothing, not a half-filled contact.
    if (!r.ok())
        return std::nullopt;
    return contact;
}
