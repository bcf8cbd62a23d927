#include "Widgets/Markets/CryptoService.h"

#include <QJSEngine>

#include "Preferences.h"
#include "Support/Demo.h"
#include "Support/Endpoints.h"
#include "Support/HttpClient.h"
#include "Support/Keychain.h"
#include "Support/ReadFailures.h"
#include "Widgets/Markets/MarketsLog.h"
#include "Widgets/Markets/CryptoAnswers.h"
#include "Widgets/Markets/MarketSamples.h"
#include "Widgets/Markets/MarketsPrefs.h"

namespace {

bool formed(const QUrl &url)
{
    return url.isValid() && !url.isEmpty();
}

} // namespace

// The most-traded ranking under construction: one slot per chosen base, filled as its candles
// come back.
struct CryptoService::Ranking
{
    QList<CryptoAnswers::Candidate> candidates;
    QList<QList<double>> histories;
    qsizetype left = 0;
};

CryptoService::CryptoService(Options options, QObject *parent)
    : Service(ServiceKey::crypto, options.prefs ? options.prefs : &Preferences::shared(), parent)
    , m_prefs(options.prefs ? *options.prefs : Preferences::shared())
    , m_settings(options.settings ? *options.settings : MarketsPrefs::shared())
    , m_keychain(options.keychain ? *options.keychain : Keychain::shared())
    , m_http(options.http ? *options.http : HttpClient::shared())
    , m_samples(options.samples.value_or(sampleMode()))
    , m_status(tr("Loading…"))
    , m_lastRanking(m_settings.cryptoRanking())
{
    connect(&m_settings, &MarketsPrefs::cryptoRankingChanged, this, &CryptoService::rankingChanged);
    if (m_samples) {
        publishSamples();
        return;
    }
    setPollInterval(options.interval);
    updateRunning();
}

CryptoService::~CryptoService() = default;

bool CryptoService::sampleMode()
{
    return Demo::isOn() && !Endpoints::isOverridden(Endpoints::cryptoExchange)
           && !Endpoints::isOverridden(Endpoints::coingecko);
}

QVariantList CryptoService::quoteItems() const
{
    QVariantList items;
    for (const MarketQuote &quote : m_quotes)
        items.append(quote.item());
    return items;
}

QUrl CryptoService::tickersUrl()
{
    return HttpClient::buildUrl(Endpoints::base(Endpoints::cryptoExchange),
                                QStringLiteral("/exchange/v1/public/get-tickers"));
}

QUrl CryptoService::candlesUrl(const QString &instrument)
{
    return HttpClient::buildUrl(Endpoints::base(Endpoints::cryptoExchange),
                                QStringLiteral("/exchange/v1/public/get-candlestick"),
                                {{QStringLiteral("instrument_name"), instrument},
                                 {QStringLiteral("timeframe"), QStringLiteral("1h")},
                                 {QStringLiteral("count"), QStringLiteral("24")}});
}

QUrl CryptoService::coinsUrl()
{
    return HttpClient::buildUrl(Endpoints::base(Endpoints::coingecko), QStringLiteral("/api/v3/coins/markets"),
                                {{QStringLiteral("vs_currency"), QStringLiteral("usd")},
                                 {QStringLiteral("order"), QStringLiteral("market_cap_desc")},
                                 {QStringLiteral("per_page"), QStringLiteral("12")},
                                 {QStringLiteral("page"), QStringLiteral("1")},
                                 {QStringLiteral("sparkline"), QStringLiteral("true")}});
}

bool CryptoService::needed() const
{
    // Samples never change, so nothing runs for them.
    return !m_samples && Service::needed();
}

void CryptoService::poll()
{
    refresh();
}

void CryptoService::rankingChanged()
{
    const CryptoRanking ranking = m_settings.cryptoRanking();
    if (ranking == m_lastRanking)
        return;
    m_lastRanking = ranking;
    if (m_samples)
        publishSamples();
    else
        refresh();
}

void CryptoService::refresh()
{
    if (!isRunning())
        return;
    const quint64 generation = ++m_generation;
    const CryptoRanking ranking = m_settings.cryptoRanking();
    // Only the newest refresh, for the ranking still chosen, may publish.
    Fetched done = [this, generation, ranking](std::optional<QList<MarketQuote>> quotes) {
        if (generation != m_generation || ranking != m_settings.cryptoRanking())
            return;
        publish(std::move(quotes));
    };
    if (ranking == CryptoRanking::mostTraded)
        fetchMostTraded(std::move(done));
    else
        fetchMarketCap(std::move(done));
}

void CryptoService::publish(std::optional<QList<MarketQuote>> quotes)
{
    if (quotes) {
        if (*quotes != m_quotes) {
            m_quotes = *quotes;
            emit quotesChanged();
        }
        if (!m_status.isEmpty()) {
            m_status.clear();
            emit statusChanged();
        }
        return;
    }
    if (m_quotes.isEmpty() && m_status != tr("Offline")) {
        m_status = tr("Offline");
        emit statusChanged();
    }
}

void CryptoService::fetchMostTraded(Fetched done)
{
    const QUrl url = tickersUrl();
    if (!formed(url)) {
        QTimer::singleShot(0, this, [done] { done(std::nullopt); });
        return;
    }
    HttpRequest request;
    request.url = url;
    m_http.send(request, this, [this, done](const HttpResponse &response) {
        const auto tickers = response.answered() ? CryptoAnswers::decodeTickers(response.body) : std::nullopt;
        if (!ReadFailures::answer(lcMarkets(), QStringLiteral("crypto tickers"), response, tickers.has_value())) {
            done(std::nullopt);
            return;
        }
        auto ranking = std::make_shared<Ranking>();
        ranking->candidates = CryptoAnswers::mostTraded(*tickers);
        ranking->histories.resize(ranking->candidates.size());
        ranking->left = ranking->candidates.size();
        const auto finish = [ranking, done] {
            QList<MarketQuote> quotes;
            for (qsizetype i = 0; i < ranking->candidates.size(); ++i)
                quotes.append(CryptoAnswers::quoteFor(ranking->candidates[i], ranking->histories[i]));
            done(quotes);
        };
        if (ranking->left == 0) {
            finish();
            return;
        }
        for (qsizetype i = 0; i < ranking->candidates.size(); ++i) {
            // A coin whose candles fail keeps an empty history; the others are unaffected.
            const auto landed = [ranking, i, finish](const QList<double> &history) {
                ranking->histories[i] = history;
                if (--ranking->left == 0)
                    finish();
            };
            const QUrl candles = candlesUrl(ranking->candidates[i].ticker.instrument);
            if (!formed(candles)) {
                QTimer::singleShot(0, this, [landed] { landed({}); });
                continue;
            }
            HttpRequest candleRequest;
            candleRequest.url = candles;
            m_http.send(candleRequest, this, [landed](const HttpResponse &answer) {
                const auto decoded = answer.answered() ? CryptoAnswers::decodeCandles(answer.body) : std::nullopt;
                landed(decoded ? CryptoAnswers::closes(*decoded) : QList<double>());
            });
        }
    });
}

void CryptoService::fetchMarketCap(Fetched done)
{
    m_keychain.read(QLatin1String(account), this, [this, done](const std::optional<QString> &key) {
        const QUrl url = coinsUrl();
        if (!formed(url)) {
            done(std::nullopt);
            return;
        }
        HttpRequest request;
        request.url = url;
        if (key)
            request.headers.append({QByteArray(keyHeader), key->toUtf8()});
        m_http.send(request, this, [done](const HttpResponse &response) {
            const auto coins = response.answered() ? CryptoAnswers::decodeCoins(response.body) : std::nullopt;
            done(coins ? std::optional(CryptoAnswers::marketCapTop(*coins)) : std::nullopt);
        });
    });
}

void CryptoService::publishSamples()
{
    publish(MarketSamples::coins(m_settings.cryptoRanking() == CryptoRanking::mostTraded));
}
