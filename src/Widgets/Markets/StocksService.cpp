/*
 * Keeps the quotes of the watch list up to date and answers symbol searches. A refresh looks up
 * the key, sends one quote request per symbol, follows each with a profile request where name and
 * currency are not yet known, and publishes once the last symbol is done. m_refreshing spans the
 * whole pass and turns away a second one. Price history and profiles live in memory between
 * passes. In sample mode the constructor sets up no polling, and made-up quotes are published
 * instead.
 */
#include "Widgets/Markets/StocksService.h"

#include <QJSEngine>
#include <QPointer>

#include "Preferences.h"
#include "Support/Demo.h"
#include "Support/Endpoints.h"
#include "Support/HttpClient.h"
#include "Support/Keychain.h"
#include "Support/ReadFailures.h"
#include "Widgets/Markets/MarketsLog.h"
#include "Widgets/Markets/MarketSamples.h"
#include "Widgets/Markets/MarketsPrefs.h"

namespace {

HttpRequest finnhubRequest(const QUrl &url, const QString &key)
{
    HttpRequest request;
    request.url = url;
    request.headers.append({QByteArray(StocksService::keyHeader), key.toUtf8()});
    return request;
}

} // namespace

// Shared by the SearchCall handed to the caller and the callbacks of the search, so either side
// may go first. The call member stays empty until the key has been read and the request is sent.
struct StocksService::SearchCall::State
{
    bool cancelled = false;
    bool done = false;
    HttpCall call;
};

void StocksService::SearchCall::cancel()
{
    // A default-constructed SearchCall has no state, and an answered one has nothing left to stop;
    // both make this a no-op.
    if (!m_state || m_state->done)
        return;
    // The flag is needed beside the HTTP cancel: while the key is still being read there is no
    // request to stop, and the later steps check the flag instead.
    m_state->cancelled = true;
    m_state->done = true;
    m_state->call.cancel();
}

bool StocksService::SearchCall::isActive() const
{
    return m_state && !m_state->done;
}

// One refresh pass: an entry per watched symbol, filled as its requests come back.
struct StocksService::Pass
{
    struct Entry
    {
        QString symbol;
        bool needsProfile = false;
        std::optional<FinnhubAnswers::Quote> quote;
        std::optional<FinnhubAnswers::Profile> profile;
    };
    QList<Entry> symbols;
    // Counts symbols, not requests. Each symbol must reach symbolDone exactly once, with or
    // without an answer; otherwise the pass never ends, m_refreshing stays set and later refreshes
    // return at once.
    qsizetype left = 0;
};

// Members are initialised in the order of their declaration: m_historyDay calls m_now and
// m_lastSymbols reads m_settings, so those two must stay declared first.
StocksService::StocksService(Options setup, QObject *parent)
    : Service(ServiceKey::stocks, setup.prefs ? setup.prefs : &Preferences::shared(),
              parent)
    , m_prefs(setup.prefs ? *setup.prefs : Preferences::shared())
    , m_settings(setup.settings ? *setup.settings : MarketsPrefs::shared())
    , m_keychain(setup.keychain ? *setup.keychain : Keychain::shared())
    , m_http(setup.http ? *setup.http : HttpClient::shared())
    , m_now(setup.now ? std::move(setup.now) : Clock([] { return QDateTime::currentDateTime(); }))
    , m_samples(setup.samples.value_or(sampleMode()))
    , m_status(tr("Loading…"))
    , m_historyDay(m_now().date())
    , m_lastSymbols(m_settings.stockSymbols())
    , m_keyRetry(setup.keyRetry)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(setup.debounce);
    connect(&m_settings, &MarketsPrefs::stockSymbolsChanged, this, &StocksService::watchListChanged);

    if (m_samples) {
        // Sample quotes follow the watch list; nothing is ever sent.
        connect(&m_debounce, &QTimer::timeout, this, &StocksService::publishSamples);
        publishSamples();
        return;
    }
    connect(&m_debounce, &QTimer::timeout, this, &StocksService::refresh);
    setPollInterval(setup.interval);
    updateRunning();
}

StocksService::~StocksService() = default;

bool StocksService::sampleMode()
{
    return Demo::isOn() && !Endpoints::isOverridden(Endpoints::finnhub);
}

QVariantList StocksService::quoteItems() const
{
    QVariantList items;
    for (const MarketQuote &quote : m_quotes)
        items.append(quote.item());
    return items;
}

QString StocksService::sourceNote()
{
    return tr("Data: Finnhub · US stocks and ETFs on the free plan · 4 stocks per widget");
}

QUrl StocksService::quoteUrl(const QString &symbol)
{
    return HttpClient::buildUrl(Endpoints::base(Endpoints::finnhub), QStringLiteral("/api/v1/quote"),
                                {{QStringLiteral("symbol"), symbol}});
}

QUrl StocksService::profileUrl(const QString &symbol)
{
    return HttpClient::buildUrl(Endpoints::base(Endpoints::finnhub), QStringLiteral("/api/v1/stock/profile2"),
                                {{QStringLiteral("symbol"), symbol}});
}

QUrl StocksService::searchUrl(const QString &query)
{
    return HttpClient::buildUrl(Endpoints::base(Endpoints::finnhub), QStringLiteral("/api/v1/search"),
                                {{QStringLiteral("q"), query}});
}

bool StocksService::needed() const
{
    // Sample quotes never change, so nothing runs for them.
    return !m_samples && Service::needed();
}

void StocksService::watchListChanged()
{
    const QString symbols = m_settings.stockSymbols();
    if (symbols == m_lastSymbols)
        return;
    m_lastSymbols = symbols;
    // Starting a running timer begins its wait again, so a burst of edits gives one update. With
    // the default 1000 ms, changes at 0, 400 and 900 ms lead to a single timeout at 1900 ms.
    m_debounce.start();
}

void StocksService::refresh()
{
    if (!isRunning() || m_refreshing)
        return;
    // Set before the lookup, since its answer comes through a callback and another refresh() may
    // be called meanwhile.
    m_refreshing = true;
    m_keychain.lookUp(QLatin1String(account), this, [this](const Keychain::Lookup &found) {
        // A store that did not answer says nothing about the key: keep what is shown, ask again.
        if (!found.answered) {
            // Must be cleared before the retry, or the repeated refresh() would take this attempt
            // for a running pass and return.
            m_refreshing = false;
            retryLater(m_keyRetry, [this] { refresh(); });
            return;
        }
        runPass(found.key);
    });
}

void StocksService::runPass(const std::optional<QString> &key)
{
    // Without a key or symbols the quotes on show are dropped, unlike after a pass whose requests
    // all failed.
    if (!key) {
        endWith({}, tr("Add your Finnhub key"));
        return;
    }
    const QStringList symbols = m_settings.stockSymbolList();
    if (symbols.isEmpty()) {
        endWith({}, tr("Add symbols"));
        return;
    }
    const QDate today = m_now().date();
    // The history covers one calendar day for all symbols together. The day is checked only as a
    // pass starts, so a pass that runs over midnight still adds to the old day, and the next one
    // clears it.
    if (today != m_historyDay) {
        m_history.clear();
        m_historyDay = today;
    }

    auto pass = std::make_shared<Pass>();
    // A profile is asked for only until one has been stored; after a failed request the symbol is
    // still missing from m_profiles and the next pass tries again.
    for (const QString &symbol : symbols)
        pass->symbols.append({symbol, !m_profiles.contains(symbol), std::nullopt, std::nullopt});
    // The full count must stand before the first fetch: a symbol whose addresses cannot be formed
    // reaches symbolDone inside the loop, and a smaller count would hit zero too early.
    pass->left = pass->symbols.size();
    for (qsizetype i = 0; i < pass->symbols.size(); ++i)
        fetchSymbol(pass, i, *key);
}

void StocksService::fetchSymbol(const std::shared_ptr<Pass> &pass, qsizetype index, const QString &key)
{
    // An address that cannot be formed is a failed request: the profile step still follows.
    const QUrl url = quoteUrl(pass->symbols[index].symbol);
    if (!url.isValid() || url.isEmpty()) {
        fetchProfile(pass, index, key);
        return;
    }
    // The callback holds the pass by shared pointer, which keeps it alive until the last answer.
    // The index stays valid because the list does not grow or shrink after runPass has filled it.
    m_http.send(finnhubRequest(url, key), this, [this, pass, index, key](const HttpResponse &response) {
        const std::optional<FinnhubAnswers::Quote> quote =
            response.answered() ? FinnhubAnswers::decodeQuote(response.body) : std::nullopt;
        ReadFailures::answer(lcMarkets(), QStringLiteral("stock quotes"), response, quote.has_value());
        // A price of zero or less counts as no quote although the answer was readable; finishPass
        // then leaves the symbol out.
        if (quote && quote->current > 0)
            pass->symbols[index].quote = quote;
        fetchProfile(pass, index, key);
    });
}

void StocksService::fetchProfile(const std::shared_ptr<Pass> &pass, qsizetype index, const QString &key)
{
    const QUrl url = profileUrl(pass->symbols[index].symbol);
    if (!pass->symbols[index].needsProfile || !url.isValid() || url.isEmpty()) {
        symbolDone(pass);
        return;
    }
    m_http.send(finnhubRequest(url, key), this, [this, pass, index](const HttpResponse &response) {
        if (response.answered())
            pass->symbols[index].profile = FinnhubAnswers::decodeProfile(response.body);
        symbolDone(pass);
    });
}

void StocksService::symbolDone(const std::shared_ptr<Pass> &pass)
{
    // With three symbols the count goes 3, 2, 1, 0 and only the third call publishes, so the
    // quotes change once per pass and not symbol by symbol.
    if (--pass->left == 0)
        finishPass(pass);
}

void StocksService::finishPass(const std::shared_ptr<Pass> &pass)
{
    QList<MarketQuote> fresh;
    // Entries keep the watch-list order from the start of the pass, whatever order the answers
    // came in.
    for (const Pass::Entry &entry : std::as_const(pass->symbols)) {
        // Missing parts are filled in before storing, so a profile without a name or currency also
        // counts as known and is not requested again.
        if (entry.profile) {
            m_profiles.insert(entry.symbol, {entry.profile->name.value_or(entry.symbol),
                                            entry.profile->currency.value_or(QStringLiteral("USD"))});
        }
        if (!entry.quote)
            continue;
        QList<double> &prices = m_history[entry.symbol];
        prices.append(entry.quote->current);
        // Drops the oldest prices first: a 97th price pushes out one. At the default interval of
        // five minutes, 96 prices reach back about eight hours.
        if (prices.size() > historyLimit)
            prices.remove(0, prices.size() - historyLimit);
        const auto profile = m_profiles.constFind(entry.symbol);
        const bool known = profile != m_profiles.cend();
        fresh.append({entry.symbol, known ? profile->name : entry.symbol, entry.quote->current,
                      entry.quote->dayPercent.value_or(0), known ? profile->currency : QStringLiteral("USD"),
                      prices});
    }
    // Quotes on show stay through a pass in which every request failed.
    const QList<MarketQuote> shown = (!fresh.isEmpty() || m_quotes.isEmpty()) ? fresh : m_quotes;
    // One fresh quote is enough for an empty status; the message appears only when the pass
    // brought none, even if older quotes stay on show.
    endWith(shown, fresh.isEmpty() ? tr("No data — check the key and symbols") : QString());
}

void StocksService::endWith(const QList<MarketQuote> &quotes, const QString &status)
{
    // The flag is cleared last, so a slot that calls refresh() directly from one of these signals
    // does not start a pass inside this one.
    setQuotes(quotes);
    setStatus(status);
    m_refreshing = false;
}

void StocksService::setQuotes(const QList<MarketQuote> &quotes)
{
    if (quotes == m_quotes)
        return;
    m_quotes = quotes;
    emit quotesChanged();
}

void StocksService::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

void StocksService::publishSamples()
{
    QList<MarketQuote> quotes;
    for (const QString &symbol : m_settings.stockSymbolList())
        quotes.append(MarketSamples::stock(symbol));
    setQuotes(quotes);
    // Replaces the initial loading text, as no pass will do so in sample mode.
    setStatus(QString());
}

StocksService::SearchCall StocksService::search(const QString &query, QObject *context,
                                                std::function<void(QList<StockMatch>)> done)
{
    SearchCall call;
    call.m_state = std::make_shared<SearchCall::State>();
    const std::shared_ptr<SearchCall::State> state = call.m_state;
    const QPointer<QObject> guard(context);
    // A QPointer is null both when no context was given and when the context has been destroyed;
    // this tells the two apart, and only the second silences the handler.
    const bool hasContext = context != nullptr;
    auto answer = [state, guard, hasContext, done](const QList<StockMatch> &matches) {
        if (state->cancelled || (hasContext && !guard))
            return;
        // Set before the handler runs, so inside it isActive() is already false and cancel() does
        // nothing.
        state->done = true;
        if (done)
            done(matches);
    };
    if (m_samples) {
        // Answers from the event loop, so the caller holds its SearchCall before the handler runs.
        QTimer::singleShot(0, this, [answer] { answer({}); });
        return call;
    }
    m_keychain.read(QLatin1String(account), this, [this, state, query, answer](const std::optional<QString> &key) {
        if (state->cancelled)
            return;
        const QUrl url = searchUrl(query);
        if (!key || !url.isValid() || url.isEmpty()) {
            answer({});
            return;
        }
        // From here on cancel() reaches the request itself.
        state->call = m_http.send(finnhubRequest(url, *key), this, [answer](const HttpResponse &response) {
            const auto decoded = response.answered() ? FinnhubAnswers::decodeSearch(response.body) : std::nullopt;
            QList<StockMatch> matches;
            for (const FinnhubAnswers::Match &m : decoded.value_or(QList<FinnhubAnswers::Match>())) {
                // Checked before appending, so the list stops at exactly searchLimit matches.
                if (matches.size() == searchLimit)
                    break;
                matches.append({m.symbol, m.description, m.type.value_or(QString())});
            }
            answer(matches);
        });
    });
    return call;
}
