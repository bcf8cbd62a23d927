/*
 * Works out which installed language pair can translate a text. File names become modes with
 * three-letter codes, the language guesser's answer becomes a list of codes, and choose matches
 * both against the wanted target. Everything is compared through engineCode, so "es" and "spa"
 * count as the same language.
 */
#include "Platform/ApertiumTranslator.h"

#include <QRegularExpression>

#include <unicode/locid.h>

#include "Platform/IcuText.h"

// The engine's language pairs and the choice among them: plain functions over names and codes.
namespace Apertium {

QList<Mode> modesFrom(const QStringList &fileNames)
{
    // Anchored at both ends: names with anything beyond two plain codes, such as a regional
    // variant, are skipped.
    static const QRegularExpression pattern(QStringLiteral("^([a-z]{2,3})-([a-z]{2,3})\\.mode$"));
    QList<Mode> modes;
    for (const QString &name : fileNames) {
        const auto match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const QString source = engineCode(match.captured(1));
        const QString target = engineCode(match.captured(2));
        if (source.isEmpty() || target.isEmpty())
            continue;
        // Cuts the five characters of ".mode": "en-es.mode" gives the name "en-es", source "eng"
        // and target "spa". The name keeps its original spelling because the engine is called with
        // it.
        Mode mode{name.chopped(5), source, target};
        if (!modes.contains(mode))
            modes.append(mode);
    }
    return modes;
}

// Reduces a language tag to a three-letter code, or to an empty string if that fails. Script and
// region are cut off first: "zh-Hans" becomes "zh" and then "zho", "pt_BR" becomes "por". Three
// letters are returned without a lookup, so they need not name a real language.
QString engineCode(const QString &code)
{
    const QString language = code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    for (QChar c : language) {
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return {};
    }
    if (language.size() == 3)
        return language;
    if (language.size() != 2)
        return {};
    const icu::Locale locale(language.toLatin1().constData());
    return QString::fromLatin1(locale.getISO3Language());
}

// Reads the bracketed names of a classifier result in order, up to 16 different codes:
// "[en--utf8][de--utf8]" gives "en" and "de". A result without brackets gives an empty list.
QStringList classification(const QByteArray &result)
{
    QStringList codes;
    qsizetype at = 0;
    while (codes.size() < 16) {
        const qsizetype open = result.indexOf('[', at);
        const qsizetype close = open < 0 ? -1 : result.indexOf(']', open);
        if (close < 0)
            break;
        const QByteArray name = result.mid(open + 1, close - open - 1);
        const QString code = QString::fromLatin1(name.left(name.indexOf('-') < 0 ? name.size() : name.indexOf('-')));
        if (!engineCode(code).isEmpty() && !codes.contains(code))
            codes.append(code);
        // Moves past the closing bracket even when the name was skipped, so the loop always
        // advances.
        at = close + 1;
    }
    return codes;
}

// Tries the guesses in order and takes the first that is either the target itself or has a pair
// into it. With only "es-en" installed and the guesses "fr", "es", the second one wins.
Choice choose(const QList<Mode> &modes, const QString &target, const QStringList &guesses)
{
    const QString into = engineCode(target);
    QList<Mode> candidates;
    for (const Mode &mode : modes) {
        if (mode.target == into)
            candidates.append(mode);
    }
    // Comes before the guesses, so a text already in the target language also ends here when
    // nothing translates into it. A target without a code matches no mode and ends here too.
    if (candidates.isEmpty())
        return {Choice::NoPairIntoTarget, {}, {}};
    QString firstGuess;
    for (const QString &guess : guesses) {
        const QString from = engineCode(guess);
        if (from.isEmpty())
            continue;
        // Remembered for the error message, which names the likeliest language when none of the
        // guesses has a pair.
        if (firstGuess.isEmpty())
            firstGuess = guess;
        if (from == into)
            return {Choice::Unchanged, {}, guess};
        for (const Mode &mode : std::as_const(candidates)) {
            if (mode.source == from)
                return {Choice::UseMode, mode.name, guess};
        }
    }
    if (!firstGuess.isEmpty())
        return {Choice::NoPairFromLanguage, {}, firstGuess};
    // Too short or too unusual to tell: with only one way into the target, that is the one.
    if (candidates.size() == 1)
        return {Choice::UseMode, candidates.first().name, {}};
    return {Choice::NotRecognised, {}, {}};
}

// Names the language in the application's default locale, and returns the code itself when ICU
// cannot parse or name it.
QString languageName(const QString &code)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(code.toStdString(), status);
    if (U_FAILURE(status))
        return code;
    // "spa" is named like "es".
    status = U_ZERO_ERROR;
    const icu::Locale canonical = icu::Locale::createCanonical(locale.getName());
    if (!canonical.isBogus())
        locale = canonical;
    icu::UnicodeString name;
    locale.getDisplayName(IcuText::icuLocale(QLocale()), name);
    const QString text = IcuText::fromIcu(name);
    return text.isEmpty() ? code : text;
}

} // namespace Apertium

const QStringList &ApertiumTranslator::targets()
{
    static const QStringList list = {"en", "it", "es", "fr", "de", "pt", "nl", "ja", "zh-Hans", "ko"};
    return list;
}
