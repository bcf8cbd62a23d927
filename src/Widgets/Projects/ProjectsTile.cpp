/*
 * Picks one project by page number and turns it into display values. A new page or a change to the
 * saved list leads to reload(), which stores the chosen project and emits changed(). The getters
 * read that stored project, except the fallback line, which looks at the saved list.
 */
#include "Widgets/Projects/ProjectsTile.h"

#include "Widgets/Projects/ProjectRules.h"
#include "Widgets/Projects/ProjectsPrefs.h"

ProjectsTile::ProjectsTile(QObject *parent)
    : ProjectsTile(ProjectsPrefs::shared(), parent)
{
}

ProjectsTile::ProjectsTile(ProjectsPrefs &prefs, QObject *parent)
    : QObject(parent), m_prefs(prefs)
{
    connect(&m_prefs, &ProjectsPrefs::projectsChanged, this, &ProjectsTile::reload);
    reload();
}

void ProjectsTile::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    // Emitted before the reload, so a handler that reads name() here still gets the previous
    // page's project.
    emit pageChanged();
    reload();
}

void ProjectsTile::reload()
{
    m_project = ProjectRules::projectForPage(m_prefs.projects(), m_page);
    emit changed();
}

QString ProjectsTile::name() const
{
    return m_project ? m_project->name : QString();
}

QString ProjectsTile::percentText() const
{
    return m_project ? ProjectRules::percentText(m_project->percent()) : QString();
}

double ProjectsTile::fraction() const
{
    // 45 percent gives 0.45; without a project the bar stands at 0.
    return m_project ? m_project->percent() / 100.0 : 0.0;
}

QString ProjectsTile::nextLine() const
{
    if (!m_project)
        return {};
    const QString next = m_project->upNext();
    return next.isEmpty() ? tr("No next step") : next;
}

QString ProjectsTile::stepsText() const
{
    return m_project && !m_project->tasks.isEmpty() ? ProjectRules::stepsFraction(*m_project) : QString();
}

QColor ProjectsTile::color() const
{
    return ProjectRules::color(m_project ? m_project->colorIndex : 0);
}

QString ProjectsTile::fallbackLine() const
{
    return m_prefs.projects().isEmpty() ? tr("Add a project") : tr("All projects done");
}
