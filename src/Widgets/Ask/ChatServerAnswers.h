#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

// What a local chat server (the common chat-completions interface) answers, read as bytes.
namespace ChatServerAnswers {

// The front of a streamed answer (server-sent events), read up to the last whole event.
struct StreamPart
{
    QString text;                 // the answer's pieces, in order
    bool done = false;            // "[DONE]" arrived or a choice said why it finished
    bool full = false;            // the text reached the room given; nothing further was read
    std::optional<QString> error; // the server's own error event
    qsizetype consumed = 0;       // bytes read; the rest waits for more
};

// Reads whole events from the front of `bytes`; a line or event cut short by the chunking
// (also inside a UTF-8 sequence) is left for the next call with more bytes. Stops at "[DONE]"
// or an error event, and once `room` characters of text are read (the last piece is cut to fit),
// so that a flood of events costs no more than the answer it may still become.
StreamPart readStream(QByteArrayView bytes, qsizetype room = std::numeric_limits<qsizetype>::max());

// The model names of a models listing; nothing when it is not one.
std::optional<QStringList> modelIds(const QByteArray &body);

// A whole answer from a server that did not stream: its text, or nothing.
std::optional<QString> completion(const QByteArray &body);

// The message of an error answer ({"error": {"message": …}} or {"error": "…"}), at most a few
// hundred characters; empty when there is none.
QString errorMessage(const QByteArray &body);

} // namespace ChatServerAnswers
