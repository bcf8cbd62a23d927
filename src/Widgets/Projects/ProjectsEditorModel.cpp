/*
 * Shows the stored projects as card rows and writes each edit straight back to ProjectsPrefs,
 * which holds the data; the models here keep just rows built from it. An edit goes through edit()
 * and a binding into the store, whose projectsChanged signal makes reload() rebuild the cards. The
 * editor then emits its own projectsChanged, on which ProjectTaskRows refreshes the steps of its
 * one project. Projects and tasks are addressed by id, so display order need not match stored
 * order.
 */
#include "Widgets/Projects/ProjectsEditorModel.h"

#include <QVariantMap>

#include "Support/TextTrim.h"
#include "Widgets/Projects/KeyedRows.h"
#include "Widgets/Projects/ProjectRules.h"
#include "Widgets/Projects/ProjectsPrefs.h"

namespace {

QString textOf(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

// Builds the values for the roles named in the constructor; a key added here must be added there
// too, or data() can't reach it. A progress that isn't finite becomes 0 for the slider. `fraction`
// is on a 0 to 1 scale, so 2 of 5 steps give 0.4.
QVariantMap cardRow(const ProjectItem &p)
{
    return {
        {QStringLiteral("key"), textOf(p.id)},
        {QStringLiteral("name"), p.name},
        {QStringLiteral("nextStep"), p.nextStep},
        {QStringLiteral("progress"), std::isfinite(p.progress) ? p.progress : 0.0},
        {QStringLiteral("sliderLabel"), ProjectRules::sliderLabel(p.progress)},
        {QStringLiteral("tint"), ProjectRules::color(p.colorIndex)},
        {QStringLiteral("finished"), ProjectRules::isFinished(p)},
        {QStringLiteral("hasSteps"), !p.tasks.isEmpty()},
        {QStringLiteral("fraction"), p.percent() / 100.0},
        {QStringLiteral("summary"), ProjectRules::stepsSummary(p)},
        {QStringLiteral("stepPlaceholder"), p.tasks.isEmpty() ? ProjectsEditorModel::tr("Add a step…")
                                                              : ProjectsEditorModel::tr("Add another step…")},
    };
}

} // namespace

ProjectsEditorModel::ProjectsEditorModel(QObject *parent)
    : ProjectsEditorModel(ProjectsPrefs::shared(), [] { return QDateTime::currentDateTimeUtc(); }, parent)
{
}

ProjectsEditorModel::ProjectsEditorModel(ProjectsPrefs &prefs, Clock now, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_now(std::move(now))
    , m_cards(new KeyedRows({"key", "name", "nextStep", "progress", "sliderLabel", "tint", "finished",
                             "hasSteps", "fraction", "summary", "stepPlaceholder"},
                            this))
{
    connect(&m_prefs, &ProjectsPrefs::projectsChanged, this, &ProjectsEditorModel::reload);
    // The signal reports later changes only, so the first rows are loaded by hand.
    reload();
}

ProjectsEditorModel::~ProjectsEditorModel() = default;

QObject *ProjectsEditorModel::cards() const
{
    // Defined here because KeyedRows is just forward-declared in the header, and converting to
    // QObject needs the full type.
    return m_cards;
}

bool ProjectsEditorModel::isEmpty() const
{
    return m_prefs.projects().isEmpty();
}

void ProjectsEditorModel::reload()
{
    QList<QVariantMap> rows;
    for (const ProjectItem &p : ordered(m_prefs.projects()))
        rows.append(cardRow(p));
    // The cards are updated before the signal, so its listeners find them current.
    m_cards->setRows(rows);
    emit projectsChanged();
}

QList<ProjectItem> ProjectsEditorModel::ordered(const QList<ProjectItem> &projects)
{
    // Two passes keep the stored order within each group. Ticking a project's last open step can
    // move its card, which changes the key sequence and makes setRows() reset the model.
    QList<ProjectItem> list;
    for (const ProjectItem &p : projects) {
        if (!ProjectRules::isFinished(p))
            list.append(p);
    }
    for (const ProjectItem &p : projects) {
        if (ProjectRules::isFinished(p))
            list.append(p);
    }
    return list;
}

std::optional<ProjectBinding> ProjectsEditorModel::binding(const QUuid &id)
{
    const auto has = [this, id] {
        const QList<ProjectItem> projects = m_prefs.projects();
        return std::find_if(projects.begin(), projects.end(), [&](const ProjectItem &p) { return p.id == id; })
            != projects.end();
    };
    if (!has())
        return std::nullopt;
    // The functions capture the store and a copy of the clock instead of this model, so they may
    // outlive the model but not the store.
    ProjectsPrefs *prefs = &m_prefs;
    Clock now = m_now;
    ProjectBinding b;
    b.get = [prefs, id, now] {
        for (const ProjectItem &p : prefs->projects()) {
            if (p.id == id)
                return p;
        }
        // Reached when the project was removed after the binding was made.
        ProjectItem blank;
        blank.updated = now();
        return blank;
    };
    b.set = [prefs, id, now](ProjectItem value) {
        // The list is read afresh on each write, so changes made to other projects in the meantime
        // are kept.
        QList<ProjectItem> projects = prefs->projects();
        for (ProjectItem &p : projects) {
            if (p.id == id) {
                // Overrides whatever time the caller passed. The value replaces the stored project
                // whole, id included, so callers start from get().
                value.updated = now();
                p = std::move(value);
                prefs->setProjects(projects);
                return;
            }
        }
    };
    return b;
}

bool ProjectsEditorModel::canAdd(const QString &name) const
{
    return !trimSpaceSeparators(name).isEmpty();
}

bool ProjectsEditorModel::add(const QString &name)
{
    const QString trimmed = trimSpaceSeparators(name);
    if (trimmed.isEmpty())
        return false;
    QList<ProjectItem> projects = m_prefs.projects();
    ProjectItem item;
    item.name = trimmed;
    // The running count gives new projects successive colours; it may exceed the list, as color()
    // wraps it: the seventh project has index 6 and gets the first colour again.
    item.colorIndex = int(projects.size());
    item.updated = m_now();
    projects.append(item);
    m_prefs.setProjects(projects);
    return true;
}

void ProjectsEditorModel::remove(const QString &id)
{
    const QUuid uuid(id);
    QList<ProjectItem> projects = m_prefs.projects();
    // Compared by value, so an id that matches nothing leaves the list as it was.
    projects.removeIf([&](const ProjectItem &p) { return p.id == uuid; });
    m_prefs.setProjects(projects);
}

void ProjectsEditorModel::edit(const QString &id, const std::function<void(ProjectItem &)> &change)
{
    // Read, change, write back: `change` works on a copy and runs before edit() returns, which is
    // why the callers' lambdas can capture by reference. An unknown id ends here without a write.
    const auto b = binding(QUuid(id));
    if (!b)
        return;
    ProjectItem project = b->get();
    change(project);
    b->set(project);
}

void ProjectsEditorModel::rename(const QString &id, const QString &name)
{
    edit(id, [&](ProjectItem &p) { p.name = name; });
}

void ProjectsEditorModel::cycleColor(const QString &id)
{
    edit(id, [](ProjectItem &p) { p.colorIndex = ProjectRules::nextColorIndex(p.colorIndex); });
}

void ProjectsEditorModel::setNextStep(const QString &id, const QString &text)
{
    edit(id, [&](ProjectItem &p) { p.nextStep = text; });
}

void ProjectsEditorModel::setProgress(const QString &id, double progress)
{
    // NaN and infinity are refused because JSON has no number for them. Finite values are stored
    // without clamping.
    if (!std::isfinite(progress))
        return;
    edit(id, [&](ProjectItem &p) { p.progress = progress; });
}

bool ProjectsEditorModel::addTask(const QString &id, const QString &title)
{
    // The title is trimmed here, but renameTask() stores text as given. The result tells whether
    // the title was accepted, not whether the project was found.
    const QString trimmed = trimSpaceSeparators(title);
    if (trimmed.isEmpty())
        return false;
    edit(id, [&](ProjectItem &p) {
        ProjectTask task;
        task.title = trimmed;
        p.tasks.append(task);
    });
    return true;
}

void ProjectsEditorModel::toggleTask(const QString &id, const QString &taskId)
{
    const QUuid uuid(taskId);
    // The write happens even if no task matches, so `updated` moves anyway.
    edit(id, [&](ProjectItem &p) {
        for (ProjectTask &t : p.tasks) {
            if (t.id == uuid)
                t.isDone = !t.isDone;
        }
    });
}

void ProjectsEditorModel::renameTask(const QString &id, const QString &taskId, const QString &title)
{
    const QUuid uuid(taskId);
    edit(id, [&](ProjectItem &p) {
        for (ProjectTask &t : p.tasks) {
            if (t.id == uuid)
                t.title = title;
        }
    });
}

void ProjectsEditorModel::removeTask(const QString &id, const QString &taskId)
{
    const QUuid uuid(taskId);
    edit(id, [&](ProjectItem &p) { p.tasks.removeIf([&](const ProjectTask &t) { return t.id == uuid; }); });
}

QList<QVariantMap> ProjectsEditorModel::taskRows(const QString &id) const
{
    const QUuid uuid(id);
    QList<QVariantMap> rows;
    for (const ProjectItem &p : m_prefs.projects()) {
        if (p.id != uuid)
            continue;
        for (const ProjectTask &t : p.tasks) {
            rows.append({{QStringLiteral("key"), textOf(t.id)},
                         {QStringLiteral("title"), t.title},
                         {QStringLiteral("isDone"), t.isDone}});
        }
        // Stops at the first match, the same project that a binding's get() returns.
        break;
    }
    return rows;
}

ProjectTaskRows::ProjectTaskRows(QObject *parent)
    : QObject(parent), m_rows(new KeyedRows({"key", "title", "isDone"}, this))
{
}

void ProjectTaskRows::setEditor(ProjectsEditorModel *editor)
{
    if (editor == m_editor)
        return;
    // The old editor is dropped first, or its changes would still trigger reload(). On the first
    // call the connection is empty and this does nothing.
    disconnect(m_connection);
    m_editor = editor;
    if (m_editor)
        m_connection = connect(m_editor, &ProjectsEditorModel::projectsChanged, this, &ProjectTaskRows::reload);
    emit editorChanged();
    // Loads at once instead of waiting for the editor's next change. The editor and the project id
    // may be set in either order, as each setter reloads.
    reload();
}

void ProjectTaskRows::setProjectId(const QString &id)
{
    if (id == m_projectId)
        return;
    m_projectId = id;
    emit projectIdChanged();
    reload();
}

QObject *ProjectTaskRows::rows() const
{
    return m_rows;
}

void ProjectTaskRows::reload()
{
    // `m_editor` turns null when the editor is destroyed, so a reload without an editor clears the
    // rows. An unknown project id gives an empty list as well.
    m_rows->setRows(m_editor ? m_editor->taskRows(m_projectId) : QList<QVariantMap>());
}
