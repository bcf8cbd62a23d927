/*
 * Derives every text shown for an ASCII code from the number alone, so a value is just its code
 * and can be built on the spot. Control characters take their texts from a fixed table, while
 * printable ones get their names from ICU, looked up once and cached. matches searches the same
 * derived texts that the table displays.
 */
#include "Widgets/Ascii/AsciiCharacter.h"

#include <unicode/uchar.h>

#include "Support/TextTrim.h"

namespace {

struct Control
{
    const char *glyph;
    const char *name;
};

// The position is the code, so the order must not change: entry 9 is the horizontal tab.
constexpr Control kControls[32] = {
    {"NUL", "Null"},
    {"SOH", "Start of Heading"},
    {"STX", "Start of Text"},
    {"ETX", "End of Text"},
    {"EOT", "End of Transmission"},
    {"ENQ", "Enquiry"},
    {"ACK", "Acknowledge"},
    {"BEL", "Bell"},
    {"BS", "Backspace"},
    {"HT", "Horizontal Tab"},
    {"LF", "Line Feed (new line)"},
    {"VT", "Vertical Tab"},
    {"FF", "Form Feed"},
    {"CR", "Carriage Return"},
    {"SO", "Shift Out"},
    {"SI", "Shift In"},
    {"DLE", "Data Link Escape"},
    {"DC1", "Device Control 1 (XON)"},
    {"DC2", "Device Control 2"},
    {"DC3", "Device Control 3 (XOFF)"},
    {"DC4", "Device Control 4"},
    {"NAK", "Negative Acknowledge"},
    {"SYN", "Synchronous Idle"},
    {"ETB", "End of Transmission Block"},
    {"CAN", "Cancel"},
    {"EM", "End of Medium"},
    {"SUB", "Substitute"},
    {"ESC", "Escape"},
    {"FS", "File Separator"},
    {"GS", "Group Separator"},
    {"RS", "Record Separator"},
    {"US", "Unit Separator"},
};

// "LATIN CAPITAL LETTER A" -> "Latin Capital Letter A"; only spaces start a word, so
// "HYPHEN-MINUS" becomes "Hyphen-minus".
QString capitalized(const QString &upper)
{
    QString out = upper.toLower();
    bool start = true;
    for (QChar &c : out) {
        if (start)
            c = c.toUpper();
        // Set for the next character, so the first letter after a space is raised and the one
        // after a hyphen is not.
        start = c == QLatin1Char(' ');
    }
    return out;
}

QString unicodeName(int code)
{
    char buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(UChar32(code), U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &status);
    // ICU reports a name too long for the buffer as a failure, so it comes back empty rather than
    // cut off.
    if (U_FAILURE(status) || length <= 0)
        return {};
    return capitalized(QString::fromLatin1(buffer, length));
}

} // namespace

// Built on first use and then shared; each element's position equals its code.
const QList<AsciiCharacter> &AsciiCharacter::all()
{
    static const QList<AsciiCharacter> list = [] {
        QList<AsciiCharacter> l;
        for (int code = 0; code < 128; ++code)
            l.append(AsciiCharacter{code});
        return l;
    }();
    return list;
}

QString AsciiCharacter::glyph() const
{
    if (code == 127)
        return QStringLiteral("DEL");
    if (code == 32)
        return QStringLiteral("SP");
    // The code indexes the table directly, so it must not be negative.
    if (code < 32)
        return QString::fromLatin1(kControls[code].glyph);
    return QString(QChar(code));
}

QString AsciiCharacter::name() const
{
    if (code == 127)
        return QStringLiteral("Delete");
    if (code < 32)
        return QString::fromLatin1(kControls[code].name);
    // Filled once for codes 32 to 126. The other slots stay empty, and value returns an empty
    // string for a code past the end.
    static const QList<QString> names = [] {
        QList<QString> list(128);
        for (int c = 32; c < 127; ++c)
            list[c] = unicodeName(c);
        return list;
    }();
    return names.value(code);
}

QString AsciiCharacter::html() const
{
    switch (code) {
    case 34: return QStringLiteral("&quot;");
    case 38: return QStringLiteral("&amp;");
    case 39: return QStringLiteral("&apos;");
    case 60: return QStringLiteral("&lt;");
    case 62: return QStringLiteral("&gt;");
    // Characters without a named form here use the decimal reference: 65 gives "&#65;".
    default: return QStringLiteral("&#%1;").arg(code);
    }
}

QString AsciiCharacter::copyText() const
{
    return isControl() ? QString::number(code) : QString(QChar(code));
}

QString AsciiCharacter::hex() const
{
    // The prefix is added after the upper-casing so that its x stays small: 10 becomes "a", "A",
    // "0A" and then "0x0A".
    return QStringLiteral("0x") + QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString AsciiCharacter::octal() const
{
    // Not padded, unlike hex: 10 gives "12".
    return QString::number(code, 8);
}

// Tries the texts in turn, and one hit is enough. A query can hit several codes for different
// reasons: "41" finds code 41 by its decimal and code 65 by its hex.
bool AsciiCharacter::matches(const QString &query) const
{
    const QString q = trimBlanks(query);
    if (q.isEmpty())
        return true;
    if (q.size() == 1 && code >= 33 && code <= 126 && glyph() == q)
        return true;
    const QString lower = q.toLower();
    // The name is the one text searched by part, so "tab" finds both the horizontal and the
    // vertical tab.
    if (name().toLower().contains(lower))
        return true;
    if (QString::number(code) == q)
        return true;
    const QString h = hex().toLower();
    // The digits must be complete, with or without the prefix: "0a" and "0x0A" find code 10, "a"
    // does not do so by its hex.
    if (h == lower || h == QStringLiteral("0x") + lower)
        return true;
    // Ignores case, so "bs" finds the backspace and "a" finds both A and a.
    return glyph().toLower() == lower;
}
