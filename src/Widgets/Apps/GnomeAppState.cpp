/*
 * Turns the XML of the shell's application state into usage records by desktop id. An
 * application's score, rounded down to a whole number, serves as its count. Parsing ends with the
 * root element or at the first XML error, and the records gathered until then are kept.
 */
#include "Widgets/Apps/GnomeAppState.h"

#include <QLocale>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

#include "Support/StrictNumber.h"

namespace GnomeAppState {

namespace {

std::optional<qint64> wholePoints(QStringView text)
{
    // The shell writes the score with g_ascii_dtostr, which may use an exponent ("6.1e-05").
    bool ok = false;
    const double score = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(score) || score < 0)
        return std::nullopt;
    // As a double the largest qint64 rounds up to 2^63, which no longer fits, so the test is >=
    // and such scores become the maximum. Below that, 3.9 gives 3 and 6.1e-05 gives 0.
    return score >= double(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                               : qint64(std::floor(score));
}

} // namespace

AppUses parse(const QByteArray &bytes)
{
    AppUses uses;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("application-state"))
        return uses;
    // The root's start tag has already been read, so the depth begins at 1 and reaches 0 at its
    // end tag.
    int depth = 1;
    while (!xml.atEnd() && depth > 0) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (xml.name() != QLatin1String("application"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString id = attributes.value(QLatin1String("id")).toString();
        if (id.isEmpty())
            continue;
        AppUse use;
        if (attributes.hasAttribute(QLatin1String("score")))
            use.count = wholePoints(attributes.value(QLatin1String("score")));
        if (const auto seen = StrictNumber::parseInteger(attributes.value(QLatin1String("last-seen"))))
            use.lastUsed = AppUsesMerge::fromEpochSeconds(*seen);
        // The same application in several contexts (workspaces of old) is one application.
        AppUsesMerge::add(uses, id, use);
    }
    return uses;
}

} // namespace GnomeAppState
