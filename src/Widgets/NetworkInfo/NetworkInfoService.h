#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

#include "Support/HttpClient.h"
#include "Support/Service.h"

class PathMonitor;
class Preferences;
class QJSEngine;
class QQmlEngine;

// The public address as the internet sees it (from the trace page), its country, how long the
// lookup took, the local IPv4 address and whether the system has a usable network path.
// Started by the first IP or VPN tile shown; then it looks again every five minutes and at
// every path report while one of those tiles is on the bar. Only the newest lookup publishes.
class NetworkInfoService : public Service, public SharedInstance<NetworkInfoService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Empty when there is none.
    Q_PROPERTY(QString publicIP READ publicIPText NOTIFY changed)
    Q_PROPERTY(QString localIP READ localIPText NOTIFY changed)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY changed)
    Q_PROPERTY(QString flag READ flag NOTIFY changed)
    // The tile: the flag while an address is known, else the globe; the address, "Checking…"
    // or "Offline"; the country's name and the latency joined by " · ".
    Q_PROPERTY(QString tileFlag READ tileFlag NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString detailLine READ detailLine NOTIFY changed)
    // The panel's rows; empty for "—".
    Q_PROPERTY(QString countryText READ countryText NOTIFY changed)
    Q_PROPERTY(QString latencyText READ latencyText NOTIFY changed)
    Q_PROPERTY(QString note READ note CONSTANT)

public:
    static constexpr std::chrono::milliseconds interval{300000};
    static constexpr std::chrono::milliseconds deadline{8000};
    static constexpr qint64 maxBody = 64 * 1024;
    static constexpr const char *demoLocalAddress = "192.168.1.42";

    struct Options
    {
        HttpClient *http = nullptr;        // none: the shared client
        Preferences *prefs = nullptr;      // none: the shared ones
        PathMonitor *monitor = nullptr;    // none: the system's; not owned
        std::optional<bool> samples;       // nothing: sampleMode()
        std::function<std::optional<QString>()> localAddress; // empty: LocalAddress::current
        std::chrono::milliseconds interval = NetworkInfoService::interval;
        std::chrono::milliseconds deadline = NetworkInfoService::deadline;
        QLocale locale;
    };

    explicit NetworkInfoService(Options options, QObject *parent = nullptr);
    ~NetworkInfoService() override;

    // Sample data instead of lookups: the sample-data mode, unless the trace row is overridden.
    static bool sampleMode();
    static QUrl traceUrl();

    Q_INVOKABLE void refresh();
    // Puts exactly `text` on the clipboard as plain text.
    Q_INVOKABLE void copy(const QString &text) const;

    const std::optional<QString> &publicIP() const { return m_publicIP; }
    const std::optional<QString> &countryCode() const { return m_countryCode; }
    const std::optional<qint64> &latency() const { return m_latency; }
    const std::optional<QString> &localIP() const { return m_localIP; }
    bool isOnline() const { return m_isOnline; }
    bool isStarted() const { return hasStarted(); }

    QString publicIPText() const { return m_publicIP.value_or(QString()); }
    QString localIPText() const { return m_localIP.value_or(QString()); }
    QString flag() const;
    QString tileFlag() const;
    QString headline() const;
    QString detailLine() const;
    QString countryText() const;
    QString latencyText() const;
    QString note() const;
    std::optional<QString> countryName() const;

signals:
    void changed();

private:
    void onStart() override;
    void onStop() override;
    void poll() override { refresh(); }
    void onPathReport(bool satisfied);
    void clearLookup();

    Options m_options;
    HttpClient &m_http;
    PathMonitor *m_monitor = nullptr;
    bool m_samples = false;

    std::optional<QString> m_publicIP;
    std::optional<QString> m_countryCode;
    std::optional<qint64> m_latency;
    std::optional<QString> m_localIP;
    bool m_isOnline = true;
    bool m_watching = false;
    QMetaObject::Connection m_reports;

    quint64 m_generation = 0;
};
