#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

#include "Platform/DesktopEntry.h"

class QFileSystemWatcher;

// One application as found in an applications folder.
struct AppEntry
{
    QString id;       // desktop id: "org.gnome.Calculator.desktop", "kde-kate.desktop"
    QString path;     // where it was found
    QString identity; // DesktopEntryCatalogue::identity(path)
    DesktopEntry entry;
    QString program;  // the Exec program found on PATH, links resolved; empty when not found
    bool tryExecFound = true;

    // Offered to the user as a suggestion: an application that is not hidden, not meant for
    // menus, and whose TryExec program exists.
    bool isSuggestable() const
    {
        return entry.isApplication() && !entry.hidden && !entry.noDisplay && tryExecFound;
    }
    // The name shown: Name, else the file's base name.
    QString displayName() const;
};

// The desktop entries of the applications folders: $XDG_DATA_HOME/applications, then each
// $XDG_DATA_DIRS folder's, each with one level of subfolders. Where a desktop id is found in
// several places the first wins.
//
// The shared instance scans on a worker thread when first used and again when a folder
// changes; until its first scan is done it knows nothing (`isLoaded()`).
class DesktopEntryCatalogue : public QObject
{
    Q_OBJECT
public:
    static DesktopEntryCatalogue &shared();
    // A catalogue of these folders (in order) that never scans by itself; tests fill it with
    // reload() or setEntries().
    explicit DesktopEntryCatalogue(QStringList folders, QObject *parent = nullptr);
    ~DesktopEntryCatalogue() override;

    // The applications folders of the current environment, in order, existing or not.
    static QStringList applicationFolders();
    // A path with the links of its folder resolved; the file itself is not followed (Flatpak
    // links its entries into a folder that is renamed at every update: the file's own link
    // target changes, the exported path does not).
    static QString identity(const QString &path);
    // The name a desktop entry path or an identity goes by when its entry is unknown.
    static QString baseName(const QString &path);
    // Whether a path is a desktop entry's (the bundle test: ".desktop", exact case).
    static bool isEntryPath(const QString &path);
    // The program's own entry, which is never suggested.
    static bool isOwnEntry(const QString &path);

    // Blocking: reads every folder. For worker threads.
    static QList<AppEntry> scan(const QStringList &folders, const QString &language);
    // Blocking: reads one file (at most 1 MiB). Nothing when it is no desktop entry.
    static std::optional<AppEntry> read(const QString &path, const QString &language, const QString &id = {});

    bool isLoaded() const { return m_loaded; }
    const QList<AppEntry> &entries() const { return m_entries; }
    QStringList folders() const { return m_folders; }
    // By identity (or by a path, which is made an identity first).
    const AppEntry *find(const QString &path) const;
    const AppEntry *findId(const QString &desktopId) const;
    // The name of an entry: its Name when the catalogue knows it (or has read it since),
    // else the file's base name. Unknown paths are read in the background; `changed` follows.
    QString nameOf(const QString &path);
    QString iconOf(const QString &path);
    // The entry of any path: from the catalogue, from an earlier read, or read now on a
    // worker; `done` runs on this object's thread (with nothing for no entry).
    void lookUp(const QString &path, std::function<void(std::optional<AppEntry>)> done);

    // Scans again on a worker; `changed` when it is in.
    void reload();
    // Replaces the contents at once (tests).
    void setEntries(QList<AppEntry> entries);

signals:
    void changed();

private:
    void watch();
    void readInBackground(const QString &path);
    const AppEntry *cached(const QString &path);

    QStringList m_folders;
    QList<AppEntry> m_entries;
    QHash<QString, qsizetype> m_byIdentity;
    QHash<QString, qsizetype> m_byId;
    QHash<QString, std::optional<AppEntry>> m_extra; // read one by one, by identity
    QSet<QString> m_reading;
    bool m_loaded = false;
    quint64 m_generation = 0;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer m_rescan;
};
