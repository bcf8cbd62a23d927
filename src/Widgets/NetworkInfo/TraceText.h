#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

// The trace page's answer: plain text, one "key=value" pair per line.
namespace TraceText {

// Keys and values as they stand (no trimming); a later line wins over an earlier one with the
// same key. Equals signs that would leave the key empty are passed over, so "=a=b" reads as
// key "a", value "b"; a line with nothing after its cut gives nothing.
QHash<QString, QString> parse(const QString &text);

struct Answer
{
    std::optional<QString> ip;
    std::optional<QString> loc;
};

// Nothing when the body is not valid UTF-8.
std::optional<Answer> read(QByteArrayView body);

} // namespace TraceText
