#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>

// The offline developer tools as pure functions over what the user typed. Every reader here
// takes any text: the panel calls them on every keystroke.
namespace DevTools {

// Letters and digits without the look-alikes l, I, O, 0 and 1, then the symbols.
inline constexpr const char *letterPool = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr const char *symbolPool = "!#$%&*+-=?@^_";

// A source of uniformly random 64-bit words; the system's by default.
using RandomWords = std::function<quint64()>;

// `length` characters drawn independently and uniformly from the pool (letters, plus symbols
// when asked). A negative length gives an empty text.
QString password(int length, bool symbols, const RandomWords &random = {});
// An index below `bound` (> 0) from 64-bit words: multiply-high, redrawing the words whose low
// half would make some indices likelier than others.
quint64 uniformIndex(quint64 bound, const RandomWords &random);

// A random UUID in upper case, without braces.
QString newUuid();

// Standard padded Base64 of the UTF-8 bytes.
QString base64Encode(const QString &text);
// Blank ends trimmed, then strict Base64 (padded, no blanks inside) of UTF-8 text; nothing
// for anything else. An empty text after trimming decodes to an empty text.
std::optional<QString> base64Decode(const QString &text);

// SHA-256 of the UTF-8 bytes as 64 lower-case hex digits.
QString sha256Hex(const QString &text);

// The JSON value in `text` (a bare number, string, true, false or null too) written back with
// sorted keys and "/" unescaped: objects and arrays indented, anything else compact. Nothing
// when the text is not one JSON value.
std::optional<QString> formatJson(const QString &text);

// The whole text (spaces and tabs at the ends trimmed) as a number of seconds, or of
// milliseconds above 1e11: the instant, or nothing when it is not a number or lies outside
// the years 1 to 9999.
std::optional<QDateTime> parseUnixTime(const QString &text);

// What the Unix time tool shows: the current seconds for an empty field, else the instant's
// full date and time in `zone` for the locale and, under it, the ISO form in UTC.
QString timestampOutput(const QString &text, const QDateTime &now, const QLocale &locale,
                        const QTimeZone &zone);

} // namespace DevTools
