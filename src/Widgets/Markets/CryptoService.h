#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "Support/Service.h"
#include "Widgets/Markets/CryptoRanking.h"
#include "Widgets/Markets/MarketQuote.h"

class HttpClient;
class Keychain;
class MarketsPrefs;
class Preferences;
class QJSEngine;
class QQmlEngine;

// Five cryptocurrencies for the crypto tile: the most traded on the exchange (tickers plus
// hourly candles) or the largest by market capitalisation (the coin-market service, with the
// user's optional key), as the settings choose.
class CryptoService : public Service, public SharedInstance<CryptoService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // MarketQuote::item() of each coin, best first.
    Q_PROPERTY(QVariantList quotes READ quoteItems NOTIFY quotesChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

public:
    static constexpr const char *account = "coingecko";
    static constexpr const char *keyHeader = "x-cg-demo-api-key";

    struct Options
    {
        Preferences *prefs = nullptr; // null: the shared ones
        Keychain *keychain = nullptr;
        HttpClient *http = nullptr;
        std::chrono::milliseconds interval{120000};
        std::optional<bool> samples; // nothing: sampleMode()
        MarketsPrefs *settings = nullptr; // null: the shared ones
    };

    explicit CryptoService(Options options, QObject *parent = nullptr);
    ~CryptoService() override;

    // Sample data instead of requests: the sample-data mode, unless an address is overridden.
    static bool sampleMode();

    const QList<MarketQuote> &quotes() const { return m_quotes; }
    QVariantList quoteItems() const;
    QString status() const { return m_status; }

    // Fetches the chosen ranking, unless the crypto tile is not on the bar. A refresh started
    // later, or a change of ranking, drops the answer of an earlier one.
    Q_INVOKABLE void refresh();

    static QUrl tickersUrl();
    static QUrl candlesUrl(const QString &instrument);
    static QUrl coinsUrl();

signals:
    void quotesChanged();
    void statusChanged();

private:
    using Fetched = std::function<void(std::optional<QList<MarketQuote>>)>;
    struct Ranking;

    bool needed() const override;
    void poll() override;
    void rankingChanged();
    void fetchMostTraded(Fetched done);
    void fetchMarketCap(Fetched done);
    void publish(std::optional<QList<MarketQuote>> quotes);
    void publishSamples();

    Preferences &m_prefs;
    MarketsPrefs &m_settings;
    Keychain &m_keychain;
    HttpClient &m_http;
    bool m_samples = false;

    QList<MarketQuote> m_quotes;
    QString m_status;
    quint64 m_generation = 0;
    CryptoRanking m_lastRanking;
};
