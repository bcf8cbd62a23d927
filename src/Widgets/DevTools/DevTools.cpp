/*
 * Computes what the developer tools show from the typed text, in free functions that keep no state
 * between calls. Input that cannot be used gives nothing, or a prompt in the case of
 * timestampOutput, which does its reading through parseUnixTime. Passwords are drawn character by
 * character through uniformIndex, and the Base64 and JSON readers both hand their bytes to
 * strictUtf8 last. The random source, the current time, the locale and the zone can be passed in,
 * so those results can be made repeatable.
 */
#include "Widgets/DevTools/DevTools.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QUuid>

#include <charconv>
#include <memory>

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include "Support/DateFormats.h"
#include "Support/TextTrim.h"

namespace DevTools {

namespace {

// Wide enough for the full product of two 64-bit numbers. The __extension__ keeps pedantic
// compilers from warning about the non-standard type.
__extension__ using Wide = unsigned __int128;

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end an error, where the decoder would otherwise
    // hold it back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens on conversion to QString, so the type must be spelled out: with auto,
    // hasError() would be asked before anything was decoded.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The first and last instants the converter shows: years 1 to 9999, UTC.
qint64 firstSecond()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
}

qint64 lastSecond()
{
    return QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), QTimeZone::utc()).toSecsSinceEpoch();
}

} // namespace

quint64 uniformIndex(quint64 bound, const RandomWords &random)
{
    // Lemire's method: the high half of word × bound is the index; words whose low half falls
    // below 2^64 mod bound would favour some indices and are drawn again.
    Wide product = static_cast<Wide>(random()) * bound;
    auto low = static_cast<quint64>(product);
    // The threshold is below the bound, so a low half at or above the bound needs no check and the
    // costly remainder is skipped.
    if (low < bound) {
        // 2^64 does not fit in 64 bits, but 0 - bound wraps to 2^64 - bound, which has the same
        // remainder. For a bound of 10 the threshold is 6, so low halves 0 to 5 are drawn again.
        const quint64 threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = static_cast<Wide>(random()) * bound;
            low = static_cast<quint64>(product);
        }
    }
    return static_cast<quint64>(product >> 64);
}

QString password(int length, bool symbols, const RandomWords &random)
{
    // Without a given source the words come from the operating system's generator, which suits
    // secrets; a seeded one would make passwords predictable.
    const RandomWords words = random ? random : [] { return QRandomGenerator::system()->generate64(); };
    QString pool = QString::fromLatin1(letterPool);
    if (symbols)
        pool += QString::fromLatin1(symbolPool);
    QString text;
    // reserve() gets no negative size; the loop then runs zero times and the text stays empty.
    text.reserve(std::max(length, 0));
    for (int i = 0; i < length; ++i)
        text.append(pool.at(qsizetype(uniformIndex(quint64(pool.size()), words))));
    return text;
}

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString base64Encode(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

std::optional<QString> base64Decode(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Qt would accept "YQ" without its padding; the standard form comes in fours.
    if (trimmed.size() % 4 != 0)
        return std::nullopt;
    // toLatin1() cannot represent every character, so anything beyond ASCII is turned away before
    // the conversion could alter it.
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(
        trimmed.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    // Valid Base64 may still hold bytes that are not text: "/w==" decodes to the single byte 0xFF
    // and gives nothing.
    return strictUtf8(*decoded);
}

QString sha256Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

std::optional<QString> formatJson(const QString &text)
{
    // Qt's reader takes only an object or an array; inside brackets any single value parses.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text.toUtf8() + "]", &error);
    // The added brackets would let "1,2" through as two values and an empty text as none, so
    // exactly one element is required.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return std::nullopt;
    const QJsonValue value = doc.array().first();
    QByteArray written;
    if (value.isObject()) {
        written = QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
    } else if (value.isArray()) {
        written = QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
    } else {
        // A document cannot hold a bare value, so it is written inside an array and the brackets
        // are cut off: "[true]" has 6 characters, and the middle 4 are kept.
        written = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        written = written.mid(1, written.size() - 2);
    }
    if (written.endsWith('\n'))
        written.chop(1);
    return strictUtf8(written);
}

std::optional<QDateTime> parseUnixTime(const QString &text)
{
    // "+5" loses its sign below and reads as 5, while "+-5" and "++5" keep theirs and are refused
    // by the number reader. A lone "+" becomes empty, which is why emptiness is checked after the
    // sign.
    QString trimmed = trimBlanks(text);
    // from_chars takes a "-" but not a "+".
    if (trimmed.startsWith(QLatin1Char('+')) && !trimmed.startsWith(QLatin1String("+-"))
        && !trimmed.startsWith(QLatin1String("++")))
        trimmed.remove(0, 1);
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
    }
    const QByteArray latin = trimmed.toLatin1();
    double value = 0;
    // The reader stops at the first character it cannot use, so "12abc" is caught by the end not
    // being reached. It also accepts "inf" and "nan", hence the test for a finite value.
    const auto [end, ec] = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    if (ec != std::errc() || end != latin.constData() + latin.size() || !std::isfinite(value))
        return std::nullopt;
    // 1700000000000 is taken as milliseconds and becomes 1700000000 seconds; 1e11 itself still
    // counts as seconds. Large negative numbers are not scaled.
    if (value > 1e11)
        value /= 1000;
    // Beyond the years 1 to 9999 there is no date to show, and the conversion below would
    // overflow.
    const double floorSeconds = std::floor(value);
    // Whole seconds are compared, so half a second past the last one shown is still inside.
    if (floorSeconds < double(firstSecond()) || floorSeconds > double(lastSecond()))
        return std::nullopt;
    // Rounds down on both sides of 1970: -0.0005 seconds gives -1 millisecond, where a plain cast
    // would give 0.
    const auto ms = static_cast<qint64>(std::floor(value * 1000));
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

QString timestampOutput(const QString &text, const QDateTime &now, const QLocale &locale,
                        const QTimeZone &zone)
{
    if (trimBlanks(text).isEmpty())
        return QString::number(now.toSecsSinceEpoch());
    const auto instant = parseUnixTime(text);
    if (!instant)
        return QCoreApplication::translate("DevTools", "Type a number of seconds");

    QString local;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kFull, icu::DateFormat::kMedium, DateFormats::icuLocale(locale)));
    if (format) {
        // The formatter takes ownership of the new zone, so it must not be deleted here.
        format->adoptTimeZone(icu::TimeZone::createTimeZone(
            icu::UnicodeString::fromUTF8(zone.id().toStdString())));
        icu::UnicodeString out;
        format->format(static_cast<UDate>(instant->toMSecsSinceEpoch()), out, status);
        if (U_SUCCESS(status))
            local = DateFormats::fromIcu(out);
    }
    // Qt's long format steps in when ICU made no formatter, reported an error or returned an empty
    // text.
    if (local.isEmpty())
        local = locale.toString(instant->toTimeZone(zone), QLocale::LongFormat);
    // The format names no zone, so the Z is added by hand and holds true because the instant is in
    // UTC. Fractions of a second are dropped.
    const QDateTime utc = instant->toUTC();
    return local + QLatin1Char('\n') + utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

} // namespace DevTools
