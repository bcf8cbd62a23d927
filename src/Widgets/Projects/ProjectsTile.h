/*
 * Offers QML one project's display values, chosen by a writable page number. The values share one
 * change signal, so bindings to them are read again together after a reload.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "ProjectItem.h"

class ProjectsPrefs;

// What one projects tile shows: the page-th unfinished project, or the fallback line.
class ProjectsTile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(bool hasProject READ hasProject NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(QString nextLine READ nextLine NOTIFY changed)
    // "2/5" while the project has steps, else empty.
    Q_PROPERTY(QString stepsText READ stepsText NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    // "Add a project" or "All projects done".
    Q_PROPERTY(QString fallbackLine READ fallbackLine NOTIFY changed)

public:
    // Uses the shared preferences; the other constructor takes the ones it is given.
    explicit ProjectsTile(QObject *parent = nullptr);
    ProjectsTile(ProjectsPrefs &prefs, QObject *parent = nullptr);

    int page() const { return m_page; }
    void setPage(int page);

    bool hasProject() const { return m_project.has_value(); }
    QString name() const;
    QString percentText() const;
    double fraction() const;
    QString nextLine() const;
    QString stepsText() const;
    QColor color() const;
    QString fallbackLine() const;

signals:
    void pageChanged();
    void changed();

private:
    void reload();

    // A reference, not owned: the preferences must outlive the tile.
    ProjectsPrefs &m_prefs;
    // Page 0 is loaded by the constructor, so setPage(0) on a new tile does nothing.
    int m_page = 0;
    // Empty when no project belongs to the page, which hasProject() reports.
    std::optional<ProjectItem> m_project;
};
