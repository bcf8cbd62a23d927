#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

#include "Support/Service.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"

class HttpClient;
class Keychain;
class Preferences;

// What both tracking sources share: the user's key from the keychain, a throttle on how often
// the list is asked for, and running only while the deliveries tile is on the bar with this
// source chosen. A derived source fetches in fetch(); a refresh whose key changed or that a
// newer request overtook is dropped through the generation.
class DeliverySourceService : public Service
{
    Q_OBJECT

public:
    using Done = std::function<void()>;

    struct Options
    {
        Preferences *prefs = nullptr;  // none: the shared store
        Keychain *keychain = nullptr;  // none: the shared keychain, at each use
        HttpClient *http = nullptr;    // none: the shared client, at each use
        std::function<QDateTime()> now; // none: the clock
        std::chrono::milliseconds interval{0}; // none: the source's own
        DeliveriesPrefs *settings = nullptr; // none: the shared ones
        // A secret store that did not answer is asked again this much later, while running.
        std::chrono::milliseconds keyRetry{10000};
    };

    // Throttle windows, in seconds since the last list request started.
    struct Windows
    {
        qint64 forced;
        qint64 periodic;
    };

    bool hasKey() const { return m_hasKey.value_or(false); }
    // Whether the keychain has said yet if a key is stored: a slow store at login is not "no key".
    bool keyKnown() const { return m_hasKey.has_value(); }
    // When the last list request started: the throttle's anchor.
    std::optional<QDateTime> lastFetch() const { return m_lastFetch; }
    bool isTimerRunning() const { return isPolling(); }

    // `force`: the user asked, so the shorter throttle window applies. `done` runs when this
    // refresh has finished or given up.
    void refresh(bool force, Done done = {});

signals:
    void hasKeyChanged();

protected:
    DeliverySourceService(DeliverySource source, const QString &account, Windows windows,
                          std::chrono::milliseconds interval, Options options, QObject *parent);

    Preferences &prefs() const;
    DeliveriesPrefs &settings() const;
    Keychain &keychain() const;
    HttpClient &http() const;
    QDateTime now() const { return m_now(); }

    // Asks for the list with the key; `generation` is current while isCurrent() says so.
    virtual void fetch(quint64 generation, const QString &key, Done done) = 0;
    // The key is gone: what the source shows without one.
    virtual void keyRemoved() {}
    bool isCurrent(quint64 generation) const { return generation == m_generation; }
    // Answers to requests made so far are dropped and the next refresh is not throttled.
    void forgetFetches();
    void setLastFetch(const QDateTime &at) { m_lastFetch = at; }

private:
    bool needed() const override;
    // Each start() refreshes now; the periodic timer runs from the first on.
    void onStartCalled(bool) override { refresh(false); }
    void poll() override { refresh(false); }
    void setHasKey(bool value);

    const DeliverySource m_source;
    const QString m_account;
    const Windows m_windows;
    Preferences *m_prefs;
    DeliveriesPrefs *m_settings;
    Keychain *m_keychain;
    HttpClient *m_http;
    std::function<QDateTime()> m_now;
    std::chrono::milliseconds m_keyRetry;

    std::optional<bool> m_hasKey;
    std::optional<QDateTime> m_lastFetch;
    // Bumped by every forgotten key and every list request.
    quint64 m_generation = 0;
};
