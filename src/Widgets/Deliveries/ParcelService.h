#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

#include "Support/Service.h"
#include "Widgets/Deliveries/ParcelAnswers.h"
#include "Widgets/Deliveries/ParcelDelivery.h"

class HttpClient;
class Keychain;
class DeliveriesPrefs;
class Preferences;

// The deliveries of the user's Parcel account, its supported carriers, and adding a delivery
// to it, with the user's own key. Posts a notification when a delivery becomes delivered,
// ready for pickup or out for delivery. Fetches nothing until start() or a refresh is asked.
class ParcelService : public Service, public SharedInstance<ParcelService>
{
    Q_OBJECT

public:
    using Carrier = ParcelAnswers::Carrier;
    using Done = std::function<void()>;
    // Nothing on success, else the text to show.
    using AddDone = std::function<void(const std::optional<QString> &error)>;

    static inline const QString account = QStringLiteral("parcel");
    // Throttle windows, in seconds since the last list request started.
    static constexpr qint64 forcedWindow = 120;
    static constexpr qint64 periodicWindow = 540;
    // A successful add moves the last request back by this much.
    static constexpr qint64 addSetBack = 480;

    struct Options
    {
        Preferences *prefs = nullptr;  // none: the shared store
        Keychain *keychain = nullptr;  // none: the shared keychain, at each use
        HttpClient *http = nullptr;    // none: the shared client, at each use
        std::function<QDateTime()> now; // none: the clock
        std::chrono::milliseconds interval{600000};
        DeliveriesPrefs *settings = nullptr; // none: the shared ones
        // A secret store that did not answer is asked again this much later, while running.
        std::chrono::milliseconds keyRetry{10000};
    };

    explicit ParcelService(Options options, QObject *parent = nullptr);

    QList<ParcelDelivery> deliveries() const { return m_deliveries; }
    QString status() const { return m_status; }
    QHash<QString, Carrier> carriers() const { return m_carriers; }
    bool hasKey() const { return m_hasKey; }
    // When the last list request started: the throttle's anchor.
    std::optional<QDateTime> lastFetch() const { return m_lastFetch; }
    // When the service last accepted a list; what the panel calls "updated".
    std::optional<QDateTime> lastUpdate() const { return m_lastUpdate; }
    bool isTimerRunning() const { return isPolling(); }

    // A refresh now and the periodic timer from then on.
    void start();
    // `force`: the user asked, so the shorter throttle window applies. `done` runs when this
    // refresh has finished or given up.
    void refresh(bool force, Done done = {});
    // The key was stored or removed: answers to requests made with the old key are dropped.
    void keyChanged();
    // Loads the supported carriers once per process.
    void loadCarriers(Done done = {});
    // The supported carrier's name, or the code in upper case.
    QString carrierName(const QString &code) const;
    // Adds a delivery to the account; the request runs to its end even when the asker goes.
    void addDelivery(const QString &number, const QString &carrier, const QString &description,
                     const QString &postcode, AddDone done);

    // The language code the add request carries: the locale's, "en" for the C locale.
    static QString languageCode(const QLocale &locale = QLocale());

signals:
    void deliveriesChanged();
    void statusChanged();
    void carriersChanged();
    void hasKeyChanged();
    void lastUpdateChanged();

private:
    Preferences &prefs() const;
    DeliveriesPrefs &settings() const;
    Keychain &keychain() const;
    HttpClient &http() const;
    QDateTime now() const { return m_now(); }
    bool needed() const override;
    void poll() override { refresh(false); }
    void setHasKey(bool value);
    void setStatus(const QString &value);
    void setDeliveries(const QList<ParcelDelivery> &value);
    void fetchList(quint64 generation, const QString &key, Done done);
    void applyList(const QByteArray *body);
    void notifyChanges(const QList<ParcelDelivery> &list);

    Preferences *m_prefs;
    DeliveriesPrefs *m_settings;
    Keychain *m_keychain;
    HttpClient *m_http;
    std::function<QDateTime()> m_now;

    QList<ParcelDelivery> m_deliveries;
    QString m_status;
    QHash<QString, Carrier> m_carriers;
    bool m_hasKey = false;
    std::optional<QDateTime> m_lastFetch;
    std::optional<QDateTime> m_lastUpdate;
    bool m_started = false;
    QHash<QString, ParcelDelivery::State> m_knownStates;
    // Bumped by every key change and every list request: an answer of an older generation
    // belongs to a key or a request that is no longer current.
    quint64 m_generation = 0;
    QList<Done> m_carrierWaiters;

    std::chrono::milliseconds m_keyRetry;
};
