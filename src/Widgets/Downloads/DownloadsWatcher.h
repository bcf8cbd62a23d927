#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Support/Service.h"

class Preferences;
class QFileSystemWatcher;

// The newest files of the user's Downloads folder, kept current by watching the folder, so a
// finished download shows without polling. The folder is listed and watched while the downloads
// tile is on the bar, and let go when it leaves.
class DownloadsWatcher : public Service, public SharedInstance<DownloadsWatcher>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl folder READ folder CONSTANT)
    // Newest first, at most six.
    Q_PROPERTY(QList<QUrl> recent READ recent NOTIFY recentChanged)
    // The four the tile shows.
    Q_PROPERTY(QList<QUrl> shown READ shown NOTIFY recentChanged)

public:
    static constexpr int keptCount = 6;
    static constexpr int shownCount = 4;

    struct Options
    {
        QString folder;  // empty: the desktop's Downloads folder
        std::optional<bool> demo;  // none: the sample-data switch
        Preferences *prefs = nullptr; // none: the shared one
    };

    // One entry of a listing, with the dates it is ordered by.
    struct Entry
    {
        QString path;
        QDateTime added;     // when it came into the folder (the status-change time)
        QDateTime modified;
    };

    explicit DownloadsWatcher(Options options, QObject *parent = nullptr);
    ~DownloadsWatcher() override;

    QUrl folder() const { return QUrl::fromLocalFile(m_folder); }
    QList<QUrl> recent() const { return m_recent; }
    QList<QUrl> shown() const { return m_recent.mid(0, shownCount); }
    bool isWatching() const { return m_watcher != nullptr; }
    // How many listings have been started (tests).
    int reloads() const { return m_generation; }

    // What the tile does when it shows: a folder that was missing when the service started is
    // watched once it exists. Nothing while the tile is not on the bar, nor in sample-data mode.
    Q_INVOKABLE void start();
    // Opens the folder in the file manager.
    Q_INVOKABLE void openFolder() const;

    // The folder's visible direct entries, unfinished downloads left out.
    static QList<Entry> list(const QString &folder);
    // The newest `keptCount` of `entries`: by the date added, else the modification date, else
    // last; equal dates keep the listing order.
    static QList<QUrl> newest(QList<Entry> entries);
    // Whether a name is an unfinished download (.download, .crdownload, .part, any case).
    static bool isPartial(const QString &name);

signals:
    void recentChanged();

private:
    bool needed() const override;
    void onStart() override;
    void onStop() override;
    void watch();
    void reload();

    Options m_options;
    QString m_folder;
    QList<QUrl> m_recent;
    QFileSystemWatcher *m_watcher = nullptr;
    int m_generation = 0;
};
