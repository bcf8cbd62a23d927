#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ProjectItem.h"
#include "Support/RecordSetting.h"

// The projects family's saved projects.
class ProjectsPrefs : public QObject, public SharedSettings<ProjectsPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<ProjectItem> projects READ projects WRITE setProjects NOTIFY projectsChanged)

public:
    explicit ProjectsPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QList<ProjectItem> projects() const { return m_projects.get(); }
    void setProjects(const QList<ProjectItem> &value) { m_projects.set(value); }

    // The projects not yet done: each has a page of its own on the bar.
    int unfinishedCount() const;
    // The bar's pages for the projects stored there.
    static int pageCount(UserDefaults &defaults);

signals:
    void projectsChanged();

private:
    Setting<QList<ProjectItem>, RecordListCodec<ProjectItem>> m_projects;
};
