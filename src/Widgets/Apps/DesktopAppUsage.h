#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>

#include "Support/Service.h"
#include "Widgets/Apps/AppUses.h"

class Preferences;

// What the desktop itself recorded of the applications' use, merged per desktop id: GNOME
// Shell's application state, KDE's activity manager database and the recently used files
// list. Read on a worker while an apps kind is on the bar, and again soon after one of the
// files changes.
class DesktopAppUsage : public Service, public SharedInstance<DesktopAppUsage>
{
    Q_OBJECT

public:
    struct Options
    {
        QString dataHome;                   // empty: $XDG_DATA_HOME, else ~/.local/share
        QStringList applicationFolders;     // empty: the environment's
        Preferences *prefs = nullptr;       // none: the shared ones
        // How long the files must be still after a change before they are read again.
        std::chrono::milliseconds settle{2'000};
    };

    explicit DesktopAppUsage(Options options, QObject *parent = nullptr);

    struct Places
    {
        QString gnomeState;
        QString kdeDatabase;
        QString recentFiles;
    };
    const Places &places() const { return m_places; }

    // The records of the last read; empty before the first.
    std::shared_ptr<const AppUses> uses() const { return m_uses; }
    // Whether a read has finished since the service last started.
    bool isCurrent() const { return m_current; }

    // Blocking: reads the three sources. For workers.
    static AppUses read(const Places &places, const QStringList &applicationFolders);

signals:
    void usesChanged();
    // After every read, changed or not.
    void readFinished();

private:
    // Sample mode shows fixed suggestions and reads nothing of the user's.
    bool needed() const override;
    void onStart() override;
    void onStop() override;
    void refresh();
    // Follows the files and their folders: a file replaced by a rename leaves the watcher, and
    // its folder tells when it is back.
    void watch();

    Places m_places;
    QStringList m_folders;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    std::shared_ptr<const AppUses> m_uses = std::make_shared<const AppUses>();
    quint64 m_generation = 0;
    bool m_current = false;
};
