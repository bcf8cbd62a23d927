#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The apps family's settings: the pinned apps, by their desktop entries.
class AppsPrefs : public QObject, public SharedSettings<AppsPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<QUrl> pinnedApps READ pinnedApps WRITE setPinnedApps NOTIFY pinnedAppsChanged)

public:
    explicit AppsPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QList<QUrl> pinnedApps() const { return m_pinnedApps.get(); }
    void setPinnedApps(const QList<QUrl> &value) { m_pinnedApps.set(value); }

    // The default pins that are installed here.
    static QList<QUrl> installedDefaults();

signals:
    void pinnedAppsChanged();

private:
    Setting<QList<QUrl>, FilePathsCodec> m_pinnedApps;
};
