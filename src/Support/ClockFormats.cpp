/*
 * Prepares one ICU pattern and one formatter for each clock text when constructed, so that
 * format() only has to look up and run them. The constructor asks ICU for the locale's best
 * pattern for each skeleton, strips the day period where the table says so, and builds a formatter
 * bound to one time zone. current() shares such objects between callers, one per locale.
 */
#include "Support/ClockFormats.h"

#include <QHash>
#include <QMutex>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "Support/DateFormats.h"

using DateFormats::fromIcu;
using DateFormats::icuLocale;
using DateFormats::toIcu;

namespace {

// One row of the table below, indexed by ClockFormats::Text, so rows and enum values must stay in
// step.
struct Skeleton
{
    // ICU skeleton letters, where "j" stands for the locale's preferred hour cycle.
    const char *fields;
    bool exactHourWidth; // keep "hh" two digits instead of the locale's usual width
    bool dropDayPeriod;
};

// In the order of ClockFormats::Text.
constexpr Skeleton kSkeletons[ClockFormats::TextCount] = {
    {"jjmm", true, true},     {"EEEMMMd", false, false}, {"jmm", false, true},
    {"EEE", false, false},    {"d", false, false},       {"MMM", false, false},
    {"EEEE", false, false},   {"MMMd", false, false},
};

// Covers the no-break and narrow spaces that locale patterns can put next to the AM/PM marker.
bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar(0x202F) || c == QChar(0x00A0) || c == QChar(0x2009);
}

bool isDayPeriod(QChar c)
{
    // ICU has three day-period letters: "a" for AM/PM, "b" which adds noon and midnight, and "B"
    // for periods such as "in the morning".
    return c == QLatin1Char('a') || c == QLatin1Char('b') || c == QLatin1Char('B');
}

} // namespace

// Works on tokens so that an "a" inside quoted text is not taken for a marker. "h:mm a" splits
// into h, ":", mm, " ", a; dropping the marker also empties and removes the blank before it,
// leaving "h:mm". In "a h:mm" nothing is kept before the marker, so the blank after it goes
// instead.
QString ClockFormats::withoutDayPeriod(const QString &pattern)
{
    // Split into fields (runs of one letter) and literals (everything else, quotes kept).
    struct Token
    {
        QString text;
        bool field;
    };
    QList<Token> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            while (j < pattern.size()) {
                if (pattern.at(j) == QLatin1Char('\'')) {
                    // A doubled quote inside quoted text is a literal apostrophe and does not end
                    // it, so 'o''clock' stays whole.
                    if (j + 1 < pattern.size() && pattern.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Takes in the closing quote; the limit keeps an unterminated quote from running past
            // the end of the pattern.
            j = std::min(j + 1, pattern.size());
            if (!tokens.isEmpty() && !tokens.last().field)
                tokens.last().text += pattern.mid(i, j - i);
            else
                tokens.append({pattern.mid(i, j - i), false});
            i = j;
        } else if (c.isLetter() && c.unicode() < 128) {
            qsizetype j = i;
            while (j < pattern.size() && pattern.at(j) == c)
                ++j;
            tokens.append({pattern.mid(i, j - i), true});
            i = j;
        } else {
            if (!tokens.isEmpty() && !tokens.last().field)
                tokens.last().text += c;
            else
                tokens.append({QString(c), false});
            ++i;
        }
    }

    QList<Token> kept;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens.at(i);
        if (!(t.field && isDayPeriod(t.text.at(0)))) {
            kept.append(t);
            continue;
        }
        // Trim the blank that joined the marker to its neighbour on the side it touched.
        if (!kept.isEmpty() && !kept.last().field) {
            QString &before = kept.last().text;
            while (!before.isEmpty() && isBlank(before.back()))
                before.chop(1);
            if (before.isEmpty())
                kept.removeLast();
        }
        // Once something is kept before the marker, the text after it remains as the separator: "h
        // a, EEE" becomes "h, EEE".
        if (i + 1 < tokens.size() && !tokens.at(i + 1).field && kept.isEmpty()) {
            QString &after = tokens[i + 1].text;
            while (!after.isEmpty() && isBlank(after.front()))
                after.remove(0, 1);
        }
    }

    QString result;
    for (const Token &t : kept)
        result += t.text;
    while (!result.isEmpty() && isBlank(result.front()))
        result.remove(0, 1);
    while (!result.isEmpty() && isBlank(result.back()))
        result.chop(1);
    return result;
}

ClockFormats::ClockFormats(const QLocale &locale, const QByteArray &ianaZone)
    : m_locale(locale)
{
    const icu::Locale loc = icuLocale(locale);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(loc, status));
    // An ID that ICU does not know yields a zone that behaves as GMT, not a null pointer.
    std::unique_ptr<icu::TimeZone> zone(
        ianaZone.isEmpty() ? icu::TimeZone::createDefault()
                           : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(ianaZone.constData())));

    for (int i = 0; i < TextCount; ++i) {
        const Skeleton &sk = kSkeletons[i];
        // The skeleton itself serves as the pattern if ICU cannot provide a better one.
        QString pattern = QString::fromLatin1(sk.fields);
        if (generator && U_SUCCESS(status)) {
            UErrorCode st = U_ZERO_ERROR;
            // By default the generator sets the hour to the locale's usual width. The match option
            // keeps "jj" at two digits, so US English gives "hh:mm a", and "hh:mm" once the marker
            // is dropped.
            const icu::UnicodeString best = generator->getBestPattern(
                icu::UnicodeString::fromUTF8(sk.fields),
                sk.exactHourWidth ? UDATPG_MATCH_HOUR_FIELD_LENGTH : UDATPG_MATCH_NO_OPTIONS, st);
            if (U_SUCCESS(st))
                pattern = fromIcu(best);
        }
        if (sk.dropDayPeriod)
            pattern = withoutDayPeriod(pattern);
        m_patterns[i] = pattern;

        UErrorCode st = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), loc, st);
        // The slot stays null while the pattern is already stored, so pattern() still answers and
        // format() returns an empty string.
        if (U_FAILURE(st))
            continue;
        if (zone)
            format->setTimeZone(*zone);
        m_formats[i] = std::move(format);
    }
}

ClockFormats::~ClockFormats() = default;

QString ClockFormats::pattern(Text text) const
{
    return m_patterns[text];
}

QString ClockFormats::format(Text text, const QDateTime &when) const
{
    const auto &format = m_formats[text];
    if (!format || !when.isValid())
        return {};
    icu::UnicodeString out;
    // Passes only the instant: the formatter's zone decides the hour shown, not the zone carried
    // by the given value.
    format->format(UDate(when.toMSecsSinceEpoch()), out);
    QString s = fromIcu(out);
    if (text == DateWeekday)
        s = m_locale.toUpper(s);
    return s;
}

const ClockFormats &ClockFormats::current()
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<ClockFormats>> cache;
    const QLocale locale;
    QMutexLocker lock(&mutex);
    // The values are pointers, so a returned reference stays valid when the hash grows, and
    // entries are not removed. A changed default locale gets its own entry.
    auto &slot = cache[locale.bcp47Name() + QLatin1Char('|') + locale.name()];
    if (!slot)
        slot = std::make_shared<ClockFormats>(locale);
    return *slot;
}
