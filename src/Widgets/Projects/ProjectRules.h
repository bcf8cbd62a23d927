#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "ProjectItem.h"

class QJSEngine;
class QQmlEngine;

// The projects tiles' and editor's shared rules: the six project colours, the progress bar's
// fill and the percentage texts. Stored numbers come from hand-editable settings, so every
// integer made from them is range-checked.
class ProjectRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ProjectRules *create(QQmlEngine *, QJSEngine *);

    static constexpr int colorCount = 6;
    // Blue, purple, pink, orange, green, teal.
    static const QList<QColor> &colors();
    // The position in the list for any stored index, negative and huge ones included.
    static int colorPosition(qint64 colorIndex);
    Q_INVOKABLE static QColor color(qint64 colorIndex);
    // The colour after this one, as a valid index.
    static int nextColorIndex(qint64 colorIndex);

    // Width of the bar's fill for a completed fraction on a bar `width` wide.
    Q_INVOKABLE static qreal fillWidth(qreal value, qreal width);

    // The nearest whole percent, halves away from zero: "13%"; "—" when there is no such number.
    static QString percentText(double percent);
    // The slider's label: the whole-number part of `progress`, "35%"; "—" beyond any integer.
    static QString sliderLabel(double progress);
    // "2 of 5 · 40%".
    static QString stepsSummary(const ProjectItem &project);
    // The tile's step count "2/5".
    static QString stepsFraction(const ProjectItem &project);
    static qsizetype doneCount(const ProjectItem &project);

    // Finished unless below 100, as the settings store counts its page tiles.
    static bool isFinished(const ProjectItem &project) { return !(project.percent() < 100); }
    // The project the tile of `page` shows: the page-th unfinished one, in stored order.
    static std::optional<ProjectItem> projectForPage(const QList<ProjectItem> &projects, int page);

private:
    ProjectRules() = default;
};
