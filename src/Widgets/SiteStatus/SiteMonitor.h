#pragma once

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

#include "Support/HttpClient.h"
#include "Support/Service.h"
#include "Support/Setting.h"

class Notifier;
class Preferences;
class QJSEngine;
class QQmlEngine;

// Watches the user's web sites: every five minutes, once its tile has been shown and while it
// is on the bar, each site
// is probed in turn (HEAD, or GET where HEAD is refused), its latest result kept, and a
// notification posted when a site that answered stops answering and when it comes back.
class SiteMonitor : public Service, public SharedInstance<SiteMonitor>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The listed addresses with their state: {address, host, state ("none", "up", "down"), detail}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int listedCount READ listedCount NOTIFY changed)
    Q_PROPERTY(int downCount READ downCount NOTIFY changed)
    // "<n> down" or "All <n> up".
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // "Checked <time>" or "Checking…".
    Q_PROPERTY(QString checkedLine READ checkedLine NOTIFY changed)

public:
    struct Result
    {
        bool isUp = false;
        std::optional<qint64> code;
        std::optional<qint64> milliseconds;
        bool operator==(const Result &) const = default;
    };

    static inline const QString sitesKey = QStringLiteral("monitoredSites");
    static constexpr std::chrono::milliseconds interval{300000};
    static constexpr std::chrono::milliseconds attemptDeadline{10000};

    struct Options
    {
        UserDefaults *defaults = nullptr; // none: the standard defaults
        Preferences *prefs = nullptr;     // none: the shared ones
        HttpClient *http = nullptr;       // none: the shared client
        Notifier *notifier = nullptr;     // none: the shared notifier, asked at each post
        std::function<QDateTime()> now;   // empty: the system clock
        std::optional<bool> samples;      // nothing: the sample-data mode
        std::chrono::milliseconds interval = SiteMonitor::interval;
        std::chrono::milliseconds attemptDeadline = SiteMonitor::attemptDeadline;
        QLocale locale;
    };

    explicit SiteMonitor(Options options, QObject *parent = nullptr);
    ~SiteMonitor() override;

    // The sample sites, in order; shown instead of the stored ones in the sample-data mode.
    static QStringList sampleSites();

    // One run over the sites listed now, one after another.
    Q_INVOKABLE void checkAll();
    // Normalises and stores the address and checks it; false when it was refused. An address
    // already listed is accepted and changes nothing.
    Q_INVOKABLE bool add(const QString &typed);
    Q_INVOKABLE void remove(const QString &address);

    // The probe itself: HEAD, then GET when HEAD gets no answer or 403, 405 or 501.
    using ProbeDone = std::function<void(const Result &)>;
    static void probe(HttpClient &http, const QString &address, std::chrono::milliseconds deadline,
                      QObject *context, ProbeDone done);

    // The result of an HTTP answer: up for a status from 200 to 399.
    static Result answered(int status, qint64 milliseconds);
    // "Checking…", "<n> ms", "Error <code>" or "Unreachable".
    static QString detail(const std::optional<Result> &result);

    const QStringList &sites() const { return m_sites; }
    // What the tile and panel list: the samples in the sample-data mode, else the sites.
    QStringList listed() const;
    const QHash<QString, Result> &results() const { return m_results; }
    std::optional<Result> result(const QString &address) const;
    const std::optional<QDateTime> &lastCheck() const { return m_lastCheck; }
    bool isStarted() const { return isPolling(); }

    QVariantList rows() const;
    int listedCount() const { return int(listed().size()); }
    int downCount() const;
    QString summary() const;
    QString checkedLine() const;

signals:
    void changed();
    // A run ended (tests).
    void runFinished();

private:
    struct Run;
    void poll() override { checkAll(); }
    void check(const QString &address, std::function<void()> done);
    void step(const std::shared_ptr<Run> &run);
    void store();
    QDateTime now() const;
    Notifier &notifier() const;

    Options m_options;
    // Only what add() would accept: another scheme must never be probed or become a link.
    struct SitesCodec
    {
        static std::optional<QStringList> read(UserDefaults &d, const QString &key);
        static QVariant write(const QStringList &sites) { return sites; }
    };
    Setting<QStringList, SitesCodec> m_storedSites;
    HttpClient &m_http;
    bool m_samples = false;

    QStringList m_sites;
    QHash<QString, Result> m_results;
    // Moves on when an address is removed or added, so that a check begun before drops its end.
    QHash<QString, quint64> m_generations;
    quint64 m_nextGeneration = 0;
    std::optional<QDateTime> m_lastCheck;
};
