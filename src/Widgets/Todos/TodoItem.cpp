/*
 * Converts a to-do to and from a JSON object. Reading is all or nothing: if the id, text or done
 * flag cannot be read, there is no item.
 */
#include "TodoItem.h"

#include "RecordCoding.h"

using namespace RecordCoding;

QJsonObject TodoItem::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), encodeValue(id)},
        {QStringLiteral("text"), encodeValue(text)},
        {QStringLiteral("done"), encodeValue(done)},
    };
}

std::optional<TodoItem> TodoItem::fromJson(const QJsonValue &json)
{
    Reader r(json);
    TodoItem item;
    item.id = r.required<QUuid>(QStringLiteral("id"));
    item.text = r.required<QString>(QStringLiteral("text"));
    item.done = r.required<bool>(QStringLiteral("done"));
    if (!r.ok())
        return std::nullopt;
    return item;
}
