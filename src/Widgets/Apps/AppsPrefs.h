#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

class QJSEngine;
class QQmlEngine;

// The apps family's settings: the pinned apps, by their desktop entries.
class AppsPrefs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<QUrl> pinnedApps READ pinnedApps WRITE setPinnedApps NOTIFY pinnedAppsChanged)

public:
    explicit AppsPrefs(UserDefaults &defaults, QObject *parent = nullptr);
    static AppsPrefs &shared();
    static AppsPrefs *create(QQmlEngine *, QJSEngine *);

    QList<QUrl> pinnedApps() const { return m_pinnedApps.get(); }
    void setPinnedApps(const QList<QUrl> &value) { m_pinnedApps.set(value); }

    // The default pins that are installed here.
    static QList<QUrl> installedDefaults();

signals:
    void pinnedAppsChanged();

private:
    Setting<QList<QUrl>, FilePathsCodec> m_pinnedApps;
};
