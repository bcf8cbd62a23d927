#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// One task of a project.
struct ProjectTask
{
    QUuid id = QUuid::createUuid();
    QString title;
    bool isDone = false;

    QJsonObject toJson() const;
    // Strict: every field must be present with its type.
    static std::optional<ProjectTask> fromJson(const QJsonValue &json);

    bool operator==(const ProjectTask &) const = default;
};

// One project of the projects widget.
struct ProjectItem
{
    QUuid id = QUuid::createUuid();
    QString name;
    QString nextStep;
    double progress = 0; // manual percent, used while there are no tasks
    int colorIndex = 0;
    QDateTime updated = QDateTime::currentDateTimeUtc();
    QList<ProjectTask> tasks;

    // Completion in percent: the share of done tasks, or `progress` when there are none.
    double percent() const;
    // The first open task's title, else `nextStep`.
    QString upNext() const;

    QJsonObject toJson() const;
    // Forgiving: only "name" must be present; other absent fields take their defaults (a fresh
    // id, the current time). A present field of the wrong type still fails, as does any task.
    static std::optional<ProjectItem> fromJson(const QJsonValue &json);

    bool operator==(const ProjectItem &) const = default;
};
