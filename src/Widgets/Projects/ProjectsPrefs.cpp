/*
 * Keeps the saved projects under one settings key and counts those below 100 percent, either for a
 * living object or directly from a settings store.
 */
#include "Widgets/Projects/ProjectsPrefs.h"

#include <algorithm>

ProjectsPrefs::ProjectsPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_projects(this, &ProjectsPrefs::projectsChanged, defaults, QStringLiteral("projects"))
{
}

int ProjectsPrefs::unfinishedCount() const
{
    const QList<ProjectItem> &list = m_projects.get();
    return int(std::count_if(list.begin(), list.end(), [](const ProjectItem &p) { return p.percent() < 100; }));
}

int ProjectsPrefs::pageCount(UserDefaults &defaults)
{
    return ProjectsPrefs(defaults).unfinishedCount();
}
