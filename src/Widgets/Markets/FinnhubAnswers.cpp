/*
 * Turns the bytes of a stock-quote answer into a quote, a profile or a list of matches, or into
 * nothing when they cannot be read. Each decoder parses the body, reads the fields through a
 * Reader and asks it for success after the last read, so a half-filled struct is not handed out.
 */
#include "Widgets/Markets/FinnhubAnswers.h"

#include <QJsonArray>

#include "RecordCoding.h"

namespace FinnhubAnswers {

std::optional<Quote> decodeQuote(const QByteArray &body)
{
    const std::optional<QJsonValue> root = RecordCoding::parse(body);
    if (!root)
        return std::nullopt;
    RecordCoding::Reader r(*root);
    Quote quote;
    quote.current = r.required<double>(QStringLiteral("c"));
    quote.dayPercent = r.optional<double>(QStringLiteral("dp"));
    if (!r.ok())
        return std::nullopt;
    return quote;
}

std::optional<Profile> decodeProfile(const QByteArray &body)
{
    const std::optional<QJsonValue> root = RecordCoding::parse(body);
    if (!root)
        return std::nullopt;
    RecordCoding::Reader r(*root);
    Profile profile;
    profile.name = r.optional<QString>(QStringLiteral("name"));
    profile.currency = r.optional<QString>(QStringLiteral("currency"));
    if (!r.ok())
        return std::nullopt;
    return profile;
}

std::optional<QList<Match>> decodeSearch(const QByteArray &body)
{
    const std::optional<QJsonValue> root = RecordCoding::parse(body);
    // The list is taken from the root directly, so its type is tested here. An absent "result"
    // gives an undefined value, which the array test below turns away.
    if (!root || !root->isObject())
        return std::nullopt;
    const QJsonValue result = root->toObject().value(QLatin1String("result"));
    if (!result.isArray())
        return std::nullopt;
    QList<Match> matches;
    for (const QJsonValue &entry : result.toArray()) {
        RecordCoding::Reader r(entry);
        Match match;
        match.symbol = r.required<QString>(QStringLiteral("symbol"));
        match.description = r.required<QString>(QStringLiteral("description"));
        match.type = r.optional<QString>(QStringLiteral("type"));
        if (!r.ok())
            return std::nullopt;
        matches.append(match);
    }
    // An empty "result" array ends here as an empty list, which callers can tell from an
    // unreadable answer.
    return matches;
}

} // namespace FinnhubAnswers
