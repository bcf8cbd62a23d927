/*
 * Reads a key=value page in two steps: read() decodes the bytes strictly, then parse() splits the
 * text into pairs, of which only "ip" and "loc" are kept.
 */
#include "Widgets/NetworkInfo/TraceText.h"

#include <QStringDecoder>

namespace TraceText {

QHash<QString, QString> parse(const QString &text)
{
    QHash<QString, QString> pairs;
    for (const QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        // The first "=" that ends a non-empty key is the cut.
        qsizetype start = 0;
        // For "=a=b" start moves to 1 and the cut is found at 3, while "===" runs to the end and
        // has no cut.
        while (start < line.size() && line[start] == u'=')
            ++start;
        const qsizetype cut = line.indexOf(u'=', start);
        if (cut < 0)
            continue;
        const QStringView value = line.mid(cut + 1);
        if (value.isEmpty())
            continue;
        pairs.insert(line.mid(start, cut - start).toString(), value.toString());
    }
    return pairs;
}

std::optional<Answer> read(QByteArrayView body)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (utf8.hasError())
        return std::nullopt;
    const QHash<QString, QString> pairs = parse(text);
    Answer answer;
    if (const auto it = pairs.constFind(QStringLiteral("ip")); it != pairs.cend())
        answer.ip = *it;
    if (const auto it = pairs.constFind(QStringLiteral("loc")); it != pairs.cend())
        answer.loc = *it;
    // An answer is returned even when neither key was found; the caller must check each field.
    return answer;
}

} // namespace TraceText
