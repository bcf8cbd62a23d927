/*
 * Converts a bookmark to and from a JSON object under three keys; both directions must use the
 * same key names, or saved entries no longer read back.
 */
#include "Bookmark.h"

#include "RecordCoding.h"

using namespace RecordCoding;

QJsonObject Bookmark::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), encodeValue(id)},
        {QStringLiteral("title"), encodeValue(title)},
        {QStringLiteral("url"), encodeValue(url)},
    };
}

std::optional<Bookmark> Bookmark::fromJson(const QJsonValue &json)
{
    Reader r(json);
    Bookmark bookmark;
    bookmark.id = r.required<QUuid>(QStringLiteral("id"));
    bookmark.title = r.required<QString>(QStringLiteral("title"));
    bookmark.url = r.required<QString>(QStringLiteral("url"));
    // One check after the three reads covers them together.
    if (!r.ok())
        return std::nullopt;
    return bookmark;
}
