#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "Widgets/Apps/AppUses.h"

struct AppEntry;
class AppsPrefs;
class DesktopWindows;
class WindowAppResolver;

// One suggested application.
struct AppSuggestion
{
    QString url;   // the entry's path as found (a link in an applications folder stays the link)
    double score = 0;
    QString detail; // "Active 2h 5m", "Opened 3 times", "Last used 2 days ago"

    bool operator==(const AppSuggestion &) const = default;
};

// What the system records of an application's use besides our own front time.
class AppMetadata
{
public:
    using Record = AppUse;
    virtual ~AppMetadata() = default;
    // May run on any thread.
    virtual std::optional<Record> record(const AppEntry &app) const = 0;
};

// The desktop's own records, by desktop id.
class RecordedAppMetadata : public AppMetadata
{
public:
    explicit RecordedAppMetadata(std::shared_ptr<const AppUses> uses) : m_uses(std::move(uses)) {}
    std::optional<Record> record(const AppEntry &app) const override;

private:
    std::shared_ptr<const AppUses> m_uses;
};

// How long each application has been in front, in seconds, kept across launches in the apps
// family's settings, and the suggestions made from it. An application is its desktop entry
// (DesktopEntryCatalogue::identity); a window nobody can place is no application.
class AppUsageTracker : public QObject
{
    Q_OBJECT
public:
    // Seconds on a clock that never jumps and keeps counting while the computer sleeps.
    using Clock = std::function<double()>;

    static AppUsageTracker &shared();
    AppUsageTracker(AppsPrefs &prefs, DesktopWindows *windows, WindowAppResolver *resolver, Clock clock,
                    QObject *parent = nullptr);

    static double bootClock();

    // Follows the active window from now on; called once at launch.
    void start();
    // Credits the running interval and saves; at quit.
    void stop();

    QHash<QString, double> activeSeconds() const { return m_activeSeconds; }
    std::optional<QString> currentPath() const;
    const QList<AppSuggestion> &suggestions() const { return m_suggestions; }

    // Ranks in the background; `suggestions` changes when it is done. The last to finish wins.
    void refreshSuggestions();

    struct RankInputs
    {
        QStringList folders;  // the applications folders, in order
        std::shared_ptr<const AppMetadata> metadata;
        QDateTime now;
        QString language;
    };
    // Blocking; any thread. At most 12, best first.
    static QList<AppSuggestion> rank(const QHash<QString, double> &tracked, const QSet<QString> &excluding,
                                     const RankInputs &inputs);
    // "Opened 3 times"
    static QString openedDetail(qint64 uses);
    // "1h 5m": hours and minutes, narrow units, zero units left out, no fraction.
    static QString activeText(double seconds);
    // "Active 1h 5m"
    static QString activeDetail(double seconds);

    // Replaces the desktop's records as the metadata source (tests).
    void setMetadata(std::shared_ptr<const AppMetadata> metadata) { m_metadata = std::move(metadata); }
    void setFolders(QStringList folders) { m_folders = std::move(folders); }

signals:
    void suggestionsChanged();

private:
    struct Current
    {
        QString path;
        double since = 0;
    };
    void activeWindowChanged();
    void switched(const std::optional<QString> &path);
    void save();
    void rankNow();

    AppsPrefs &m_prefs;
    DesktopWindows *m_windows;
    WindowAppResolver *m_resolver;
    Clock m_clock;
    std::shared_ptr<const AppMetadata> m_metadata;
    QStringList m_folders;
    QHash<QString, double> m_activeSeconds;
    std::optional<Current> m_current;
    // The application of the last activation that counted: an activation counts only when
    // the application (or its lack) changes.
    std::optional<std::optional<QString>> m_lastApp;
    QList<AppSuggestion> m_suggestions;
    bool m_started = false;
    // A ranking asked for while the desktop's records are being read waits for them.
    bool m_rankPending = false;
};
