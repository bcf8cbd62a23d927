#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "Support/Service.h"
#include "Widgets/Markets/FinnhubAnswers.h"
#include "Widgets/Markets/MarketQuote.h"

class HttpClient;
class Keychain;
class MarketsPrefs;
class Preferences;
class QJSEngine;
class QQmlEngine;

// The quotes of the user's stock watch list, from the stock-quote service, with the day's
// prices of each symbol for the sparklines, and the symbol search of the panel and the settings.
// The key is read from the keychain at every pass and search and travels in a header.
class StocksService : public Service, public SharedInstance<StocksService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // MarketQuote::item() of each quote, in watch-list order.
    Q_PROPERTY(QVariantList quotes READ quoteItems NOTIFY quotesChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString sourceNote READ sourceNote CONSTANT)

public:
    static constexpr const char *account = "finnhub";
    static constexpr const char *keyHeader = "X-Finnhub-Token";
    static constexpr int historyLimit = 96;
    static constexpr int searchLimit = 6;

    using Clock = std::function<QDateTime()>;
    struct Options
    {
        Preferences *prefs = nullptr; // null: the shared ones
        Keychain *keychain = nullptr;
        HttpClient *http = nullptr;
        Clock now;                    // empty: the system clock
        std::chrono::milliseconds interval{300000};
        std::chrono::milliseconds debounce{1000};
        std::optional<bool> samples;  // nothing: sampleMode()
        MarketsPrefs *settings = nullptr; // null: the shared ones
        // A secret store that did not answer is asked again this much later, while running.
        std::chrono::milliseconds keyRetry{10000};
    };

    // A search in flight; cancelling it means its handler never runs.
    class SearchCall
    {
    public:
        void cancel();
        bool isActive() const;

    private:
        friend class StocksService;
        struct State;
        std::shared_ptr<State> m_state;
    };

    explicit StocksService(Options options, QObject *parent = nullptr);
    ~StocksService() override;

    // Sample data instead of requests: the sample-data mode, unless the service's address is
    // overridden.
    static bool sampleMode();

    const QList<MarketQuote> &quotes() const { return m_quotes; }
    QVariantList quoteItems() const;
    QString status() const { return m_status; }
    bool isRefreshing() const { return m_refreshing; }
    const QHash<QString, QList<double>> &history() const { return m_history; }
    static QString sourceNote();

    // One pass over the watch list, unless neither stocks kind is on the bar or a pass runs.
    Q_INVOKABLE void refresh();

    // At most six matches for the query as given (callers trim it); an empty list when there is
    // no key or anything fails. `done` runs once, later, unless the call is cancelled or the
    // context goes first.
    SearchCall search(const QString &query, QObject *context, std::function<void(QList<StockMatch>)> done);

    // The request addresses (an invalid URL when the endpoint row forms none).
    static QUrl quoteUrl(const QString &symbol);
    static QUrl profileUrl(const QString &symbol);
    static QUrl searchUrl(const QString &query);

signals:
    void quotesChanged();
    void statusChanged();

private:
    struct Pass;
    struct Profile
    {
        QString name;
        QString currency;
    };

    bool needed() const override;
    void poll() override { refresh(); }
    void watchListChanged();
    void runPass(const std::optional<QString> &key);
    void fetchSymbol(const std::shared_ptr<Pass> &pass, qsizetype index, const QString &key);
    void fetchProfile(const std::shared_ptr<Pass> &pass, qsizetype index, const QString &key);
    void symbolDone(const std::shared_ptr<Pass> &pass);
    void finishPass(const std::shared_ptr<Pass> &pass);
    void endWith(const QList<MarketQuote> &quotes, const QString &status);
    void setQuotes(const QList<MarketQuote> &quotes);
    void setStatus(const QString &status);
    void publishSamples();

    Preferences &m_prefs;
    MarketsPrefs &m_settings;
    Keychain &m_keychain;
    HttpClient &m_http;
    Clock m_now;
    bool m_samples = false;

    QList<MarketQuote> m_quotes;
    QString m_status;
    bool m_refreshing = false;
    QHash<QString, QList<double>> m_history;
    QDate m_historyDay;
    QHash<QString, Profile> m_profiles;

    QString m_lastSymbols;
    std::chrono::milliseconds m_keyRetry;
    QTimer m_debounce;
};
