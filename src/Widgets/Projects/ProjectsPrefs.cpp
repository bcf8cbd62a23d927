#include "Widgets/Projects/ProjectsPrefs.h"

#include <algorithm>

#include "Support/QmlSupport.h"

ProjectsPrefs::ProjectsPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_projects(this, &ProjectsPrefs::projectsChanged, defaults, QStringLiteral("projects"))
{
}

ProjectsPrefs &ProjectsPrefs::shared()
{
    static ProjectsPrefs *instance = new ProjectsPrefs(UserDefaults::standard());
    return *instance;
}

ProjectsPrefs *ProjectsPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}

int ProjectsPrefs::unfinishedCount() const
{
    const QList<ProjectItem> &list = m_projects.get();
    return int(std::count_if(list.begin(), list.end(), [](const ProjectItem &p) { return p.percent() < 100; }));
}
