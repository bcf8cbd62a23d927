/*
 * Turns stored project values into what the tiles and the editor display: a colour, a bar width
 * and short texts. Colour lookups go through colorPosition(), and percentages through
 * roundedToInteger(), whose empty result becomes a dash. Apart from the singleton and the constant
 * colour list there is no state, so the functions can be called in any order.
 */
#include "Widgets/Projects/ProjectRules.h"

#include "Support/QmlSupport.h"
#include "Platform/Rounding.h"

ProjectRules *ProjectRules::create(QQmlEngine *, QJSEngine *)
{
    static ProjectRules instance;
    return qmlSingleton(instance);
}

const QList<QColor> &ProjectRules::colors()
{
    static const QList<QColor> list = {
        QColor(0x00, 0x7A, 0xFF), QColor(0xAF, 0x52, 0xDE), QColor(0xFF, 0x2D, 0x55),
        QColor(0xFF, 0x95, 0x00), QColor(0x34, 0xC7, 0x59), QColor(0x30, 0xB0, 0xC7),
    };
    return list;
}

int ProjectRules::colorPosition(qint64 colorIndex)
{
    // Floor modulo: -1 is the last colour, not a negative position.
    const qint64 r = colorIndex % colorCount;
    // The remainder takes the sign of the dividend: -8 % 6 is -2, which becomes position 4.
    return int(r < 0 ? r + colorCount : r);
}

QColor ProjectRules::color(qint64 colorIndex)
{
    return colors().at(colorPosition(colorIndex));
}

int ProjectRules::nextColorIndex(qint64 colorIndex)
{
    // Reduced to a position before adding, so a huge index can't overflow; position 5 wraps to 0.
    return (colorPosition(colorIndex) + 1) % colorCount;
}

qreal ProjectRules::fillWidth(qreal value, qreal width)
{
    // Negated so that NaN, which fails every comparison, also gives an empty bar.
    if (!(value > 0))
        return 0;
    const qreal w = std::max<qreal>(0, width);
    if (value > 1)
        return std::max<qreal>(w, 5);
    // Any progress above zero shows at least 5 units: 0.01 on a bar 200 wide would be 2 and
    // becomes 5.
    return std::max<qreal>(value * w, 5);
}

QString ProjectRules::percentText(double percent)
{
    const auto rounded = roundedToInteger(percent);
    return rounded ? QString::number(*rounded) + QLatin1Char('%') : QStringLiteral("—");
}

QString ProjectRules::sliderLabel(double progress)
{
    // Truncated first, so 35.9 reads "35%" where percentText() would give "36%".
    const auto whole = roundedToInteger(std::trunc(progress));
    return whole ? QString::number(*whole) + QLatin1Char('%') : QStringLiteral("—");
}

qsizetype ProjectRules::doneCount(const ProjectItem &project)
{
    return std::count_if(project.tasks.begin(), project.tasks.end(),
                         [](const ProjectTask &t) { return t.isDone; });
}

QString ProjectRules::stepsSummary(const ProjectItem &project)
{
    //: %1 is how many steps are done, %2 how many there are, %3 the percentage done.
    return tr("%1 of %2 · %3")
        .arg(doneCount(project))
        .arg(project.tasks.size())
        .arg(percentText(project.percent()));
}

QString ProjectRules::stepsFraction(const ProjectItem &project)
{
    return QStringLiteral("%1/%2").arg(doneCount(project)).arg(project.tasks.size());
}

std::optional<ProjectItem> ProjectRules::projectForPage(const QList<ProjectItem> &projects, int page)
{
    int seen = 0;
    for (const ProjectItem &project : projects) {
        // Finished projects don't use up a page: with a finished one, then A and B unfinished,
        // page 1 is B. A negative or too large page matches nothing.
        if (isFinished(project))
            continue;
        if (seen == page)
            return project;
        ++seen;
    }
    return std::nullopt;
}
