/*
 * Converts projects and their tasks to and from JSON, and derives the two values a project shows:
 * its completion and its next step. Both prefer the tasks and fall back to the manually entered
 * fields. The derived values are not written out, so they can't disagree with the stored tasks.
 */
#include "ProjectItem.h"

#include "RecordCoding.h"

using namespace RecordCoding;

QJsonObject ProjectTask::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), encodeValue(id)},
        {QStringLiteral("title"), encodeValue(title)},
        {QStringLiteral("isDone"), encodeValue(isDone)},
    };
}

std::optional<ProjectTask> ProjectTask::fromJson(const QJsonValue &json)
{
    Reader r(json);
    ProjectTask task;
    task.id = r.required<QUuid>(QStringLiteral("id"));
    task.title = r.required<QString>(QStringLiteral("title"));
    task.isDone = r.required<bool>(QStringLiteral("isDone"));
    // ok() is asked once after all the reads, so one bad field rejects the whole task.
    if (!r.ok())
        return std::nullopt;
    return task;
}

double ProjectItem::percent() const
{
    // Also keeps the division below from being 0/0. The manual value is returned as stored,
    // without clamping.
    if (tasks.isEmpty())
        return progress;
    qsizetype done = 0;
    for (const ProjectTask &task : tasks)
        if (task.isDone)
            ++done;
    // Converted to double before dividing, as integer division would drop the fraction: 2 of 5
    // gives 40.0, not 0.
    return double(done) / double(tasks.size()) * 100.0;
}

QString ProjectItem::upNext() const
{
    // List order decides, so reordering tasks changes the answer. `nextStep` is also used once all
    // tasks are done.
    for (const ProjectTask &task : tasks)
        if (!task.isDone)
            return task.title;
    return nextStep;
}

QJsonObject ProjectItem::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), encodeValue(id)},
        {QStringLiteral("name"), encodeValue(name)},
        {QStringLiteral("nextStep"), encodeValue(nextStep)},
        {QStringLiteral("progress"), encodeValue(progress)},
        {QStringLiteral("colorIndex"), encodeValue(colorIndex)},
        {QStringLiteral("updated"), encodeValue(updated)},
        {QStringLiteral("tasks"), encodeArray(tasks)},
    };
}

std::optional<ProjectItem> ProjectItem::fromJson(const QJsonValue &json)
{
    Reader r(json);
    ProjectItem item;
    // The default is the id that constructing `item` has just generated, so a record without one
    // gets a new id on each read.
    item.id = r.orDefault<QUuid>(QStringLiteral("id"), item.id);
    item.name = r.required<QString>(QStringLiteral("name"));
    item.nextStep = r.orDefault<QString>(QStringLiteral("nextStep"), QString());
    item.progress = r.orDefault<double>(QStringLiteral("progress"), 0.0);
    item.colorIndex = r.orDefault<int>(QStringLiteral("colorIndex"), 0);
    item.updated = r.orDefault<QDateTime>(QStringLiteral("updated"), item.updated);
    item.tasks = r.recordsOrEmpty<ProjectTask>(QStringLiteral("tasks"));
    if (!r.ok())
        return std::nullopt;
    return item;
}
