/*
 * Reads the JSON and server-sent events a chat server answers with. readStream() cuts the bytes
 * into lines, gathers an event's data up to its blank line and has readEvent() turn it into text,
 * an end or an error. Nothing is kept between calls: the caller removes the consumed bytes and
 * passes the rest again with more added. The JSON goes through object(), which refuses anything
 * but an object.
 */
#include "Widgets/Ask/ChatServerAnswers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace ChatServerAnswers {

namespace {

constexpr qsizetype kMaxErrorLength = 300;

std::optional<QJsonObject> object(QByteArrayView bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// An error of another shape, such as a number or an object without a message, gives "?", so that
// it still differs from no error.
QString errorIn(const QJsonObject &answer)
{
    const QJsonValue error = answer.value(QLatin1String("error"));
    QString message;
    if (error.isString())
        message = error.toString();
    else if (error.isObject() && error.toObject().value(QLatin1String("message")).isString())
        message = error.toObject().value(QLatin1String("message")).toString();
    else if (!error.isUndefined() && !error.isNull())
        message = QStringLiteral("?");
    message = message.simplified();
    // A message of 301 characters keeps 299, and the ellipsis makes it 300.
    if (message.size() > kMaxErrorLength)
        message = message.left(kMaxErrorLength - 1) + QChar(0x2026);
    return message;
}

// One event's data: its pieces of text, or the end, or an error.
void readEvent(const QByteArray &data, StreamPart &part, qsizetype room)
{
    if (data.trimmed() == "[DONE]") {
        part.done = true;
        return;
    }
    const auto answer = object(data);
    if (!answer) {
        // Set but empty: reading stops, and ChatStream ends the answer as unreadable.
        part.error = QString();
        return;
    }
    if (answer->contains(QLatin1String("error"))) {
        part.error = errorIn(*answer);
        return;
    }
    const QJsonValue choices = answer->value(QLatin1String("choices"));
    if (!choices.isArray())
        return;
    for (const QJsonValue &choice : choices.toArray()) {
        if (!choice.isObject())
            continue;
        const QJsonValue content = choice.toObject().value(QLatin1String("delta")).toObject().value(QLatin1String("content"));
        if (content.isString()) {
            // Cut to the room left: with room for 10 and 8 already read, a piece of 5 adds 2.
            part.text += content.toString().left(room - part.text.size());
            if (part.text.size() >= room) {
                // Never half a character.
                if (part.text.back().isHighSurrogate())
                    part.text.chop(1);
                part.full = true;
                return;
            }
        }
        // Looked at after the content, since a choice may carry its last piece and its reason
        // together. A null reason ends nothing.
        if (choice.toObject().value(QLatin1String("finish_reason")).isString())
            part.done = true;
    }
}

} // namespace

StreamPart readStream(QByteArrayView bytes, qsizetype room)
{
    // Negative room counts as none; the loop is then skipped, with full set and nothing consumed.
    room = std::max<qsizetype>(room, 0);
    StreamPart part;
    QByteArray data;
    bool hasData = false;
    qsizetype at = 0;
    part.full = room == 0;
    while (at < bytes.size() && !part.done && !part.error && !part.full) {
        qsizetype end = at;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        if (end == bytes.size())
            break; // a line not yet ended
        qsizetype next = end + 1;
        if (bytes[end] == '\r') {
            if (next == bytes.size())
                break; // "\r" may be the first half of "\r\n"
            if (bytes[next] == '\n')
                ++next;
        }
        const QByteArrayView line = bytes.sliced(at, end - at);
        at = next;
        if (line.isEmpty()) {
            // An event ends at a blank line; everything before it is read.
            if (hasData)
                readEvent(data, part, room);
            data.clear();
            hasData = false;
            // Moves only at a blank line, so the lines of an unfinished event are read again from
            // its start on the next call.
            part.consumed = at;
            continue;
        }
        if (line.startsWith(':'))
            continue; // a comment, sent to keep the connection open
        const qsizetype colon = line.indexOf(':');
        const QByteArrayView field = colon < 0 ? line : line.first(colon);
        QByteArrayView value = colon < 0 ? QByteArrayView() : line.sliced(colon + 1);
        // Only one space after the colon belongs to the format; further ones are part of the
        // value.
        if (value.startsWith(' '))
            value = value.sliced(1);
        if (field == "data") {
            // Several data lines of one event are joined by line feeds; hasData also counts a line
            // whose value is empty.
            if (hasData)
                data += '\n';
            data += value.toByteArray();
            hasData = true;
        }
    }
    return part;
}

std::optional<QStringList> modelIds(const QByteArray &body)
{
    const auto answer = object(body);
    if (!answer || !answer->value(QLatin1String("data")).isArray())
        return std::nullopt;
    // Stays empty for a listing without models, which differs from the nothing returned for a body
    // that is no listing.
    QStringList ids;
    for (const QJsonValue &model : answer->value(QLatin1String("data")).toArray()) {
        const QJsonValue id = model.toObject().value(QLatin1String("id"));
        if (id.isString() && !id.toString().isEmpty())
            ids.append(id.toString());
    }
    return ids;
}

std::optional<QString> completion(const QByteArray &body)
{
    const auto answer = object(body);
    if (!answer)
        return std::nullopt;
    const QJsonArray choices = answer->value(QLatin1String("choices")).toArray();
    if (choices.isEmpty())
        return std::nullopt;
    // A missing step yields an empty object, so a wrong shape at any level ends as content that is
    // not a string.
    const QJsonValue content = choices.first().toObject().value(QLatin1String("message")).toObject().value(QLatin1String("content"));
    if (!content.isString())
        return std::nullopt;
    return content.toString();
}

QString errorMessage(const QByteArray &body)
{
    const auto answer = object(body);
    return answer ? errorIn(*answer) : QString();
}

} // namespace ChatServerAnswers
