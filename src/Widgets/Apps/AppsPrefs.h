#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// Seconds in front per application, kept as a map; a bad value costs its own entry, not
// everyone's totals.
struct ActiveSecondsCodec
{
    static std::optional<QHash<QString, double>> read(UserDefaults &d, const QString &key);
    static QVariant write(const QHash<QString, double> &totals);
    // The entries of a stored map whose value is a number, finite and not negative.
    static QHash<QString, double> totals(const QVariant &stored);
};

// The apps family's settings: the pinned apps, by their desktop entries, and how long each
// application has been in front. The front times change every few seconds, so they live in a
// state file of their own, not in the settings the user edits.
class AppsPrefs : public QObject, public SharedSettings<AppsPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<QUrl> pinnedApps READ pinnedApps WRITE setPinnedApps NOTIFY pinnedAppsChanged)

public:
    explicit AppsPrefs(UserDefaults &defaults, QObject *parent = nullptr);
    // Front times kept in `state`; those still in `defaults` (earlier versions) move there.
    AppsPrefs(UserDefaults &defaults, UserDefaults &state, QObject *parent = nullptr);

    // The state file's domain.
    static UserDefaults &usageState();

    QList<QUrl> pinnedApps() const { return m_pinnedApps.get(); }
    void setPinnedApps(const QList<QUrl> &value) { m_pinnedApps.set(value); }

    QHash<QString, double> activeSeconds() const { return m_activeSeconds.get(); }
    void setActiveSeconds(const QHash<QString, double> &value) { m_activeSeconds.set(value); }

    // The default pins that are installed here.
    static QList<QUrl> installedDefaults();

signals:
    void pinnedAppsChanged();
    void activeSecondsChanged();

private:
    Setting<QList<QUrl>, FilePathsCodec> m_pinnedApps;
    Setting<QHash<QString, double>, ActiveSecondsCodec> m_activeSeconds;
};
