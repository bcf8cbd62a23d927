/*
 * Reads this month's usage or balance from the providers that have a web interface and turns each
 * answer into a card. read() takes one provider through its steps: find the account name, fetch
 * the key, build the request, send it, parse the answer. all() starts read() for four providers
 * and reports once, when the last has finished. An empty result means there is no key to ask with,
 * while a failed request gives a failure card. Callbacks depend on the context object: once it is
 * gone, or if it is null, done is not called.
 */
#include "Widgets/AIUsage/AIProviderAPIs.h"

#include <QPointer>

#include <memory>

#include "Support/Endpoints.h"
#include "Support/IsoDate.h"
#include "Support/Keychain.h"
#include "Support/ReadFailures.h"

namespace AIProviderAPIs {

namespace {

Q_LOGGING_CATEGORY(lcAIUsage, "tamsel.aiusage")

const char *endpoint(AIProvider provider)
{
    // The two tools without a web interface fall through to the null pointer, which request()
    // takes as nothing to ask.
    switch (provider) {
    case AIProvider::anthropic: return Endpoints::anthropic;
    case AIProvider::openAI: return Endpoints::openai;
    case AIProvider::openRouter: return Endpoints::openrouter;
    case AIProvider::deepSeek: return Endpoints::deepseek;
    case AIProvider::claudeCode:
    case AIProvider::codex: break;
    }
    return nullptr;
}

} // namespace

QDateTime monthStart(const QDateTime &now, const QTimeZone &zone)
{
    // The month is that of the given zone. At 02:00 UTC on 1 March, a zone five hours behind is
    // still in February, so the start is 1 February there.
    const QDate local = now.toTimeZone(zone).date();
    const QDateTime start = QDate(local.year(), local.month(), 1).startOfDay(zone);
    // An invalid start would spoil the request, so the current time stands in for it.
    return start.isValid() ? start : now;
}

std::optional<Request> request(AIProvider provider, const QString &key, const QDateTime &monthStart)
{
    const char *id = endpoint(provider);
    if (!id)
        return std::nullopt;
    const QUrl base = Endpoints::base(id);
    // Checked before the key is put into any header, so no request carrying it is made for an
    // address that is turned down.
    if (!Endpoints::isAcceptable(base))
        return std::nullopt;
    const QByteArray bearer = "Bearer " + key.toUtf8();
    Request made;
    switch (provider) {
    case AIProvider::anthropic:
        // One bucket per day and at most 31 of them, the length of the longest month. The start
        // goes out as formatted date text here, but as seconds since the epoch for openAI below.
        made.url = HttpClient::buildUrl(base, QStringLiteral("/v1/organizations/cost_report"),
                                        {{QStringLiteral("starting_at"), IsoDate::format(monthStart)},
                                         {QStringLiteral("bucket_width"), QStringLiteral("1d")},
                                         {QStringLiteral("limit"), QStringLiteral("31")}});
        made.headers = {{"x-api-key", key.toUtf8()}, {"anthropic-version", "2023-06-01"}};
        break;
    case AIProvider::openAI:
        made.url = HttpClient::buildUrl(base, QStringLiteral("/v1/organization/costs"),
                                        {{QStringLiteral("start_time"), QString::number(monthStart.toSecsSinceEpoch())},
                                         {QStringLiteral("bucket_width"), QStringLiteral("1d")},
                                         {QStringLiteral("limit"), QStringLiteral("31")}});
        made.headers = {{"Authorization", bearer}};
        break;
    case AIProvider::openRouter:
        made.url = HttpClient::buildUrl(base, QStringLiteral("/api/v1/key"));
        made.headers = {{"Authorization", bearer}};
        break;
    case AIProvider::deepSeek:
        made.url = HttpClient::buildUrl(base, QStringLiteral("/user/balance"));
        made.headers = {{"Authorization", bearer}};
        break;
    case AIProvider::claudeCode:
    case AIProvider::codex:
        return std::nullopt;
    }
    if (!made.url.isValid())
        return std::nullopt;
    return made;
}

void read(AIProvider provider, const Environment &environment, QObject *context,
          std::function<void(std::optional<AIUsageCard>)> done)
{
    const QString account = AIProviders::account(provider);
    if (account.isEmpty() || !context) {
        // Queued, so the caller gets its answer after read() has returned. Without a context there
        // is no object to deliver to, and nothing is called.
        if (context)
            QMetaObject::invokeMethod(context, [done] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    Keychain &keychain = environment.keychain ? *environment.keychain : Keychain::shared();
    // The environment is captured by value because the answer may come after the caller's copy is
    // gone. The QPointer turns null when the context is destroyed.
    keychain.read(account, context, [provider, environment, context = QPointer<QObject>(context),
                                     done](const std::optional<QString> &key) {
        if (!context)
            return;
        if (!key || key->isEmpty()) {
            done(std::nullopt);
            return;
        }
        // The time is taken once the key has arrived, so a wait for it cannot leave an old month
        // in the request.
        const QDateTime now = environment.now ? environment.now() : QDateTime::currentDateTime();
        const auto made = request(provider, *key, monthStart(now, environment.zone));
        if (!made) {
            done(failureCard(provider));
            return;
        }
        HttpRequest http;
        http.url = made->url;
        http.headers = made->headers;
        http.deadline = environment.deadline;
        // A redirect would carry the key to wherever it points: a 3xx is a failure.
        http.redirects = HttpRequest::Redirects::None;
        HttpClient &client = environment.http ? *environment.http : HttpClient::shared();
        client.send(std::move(http), context,
                    [provider, locale = environment.locale, done](const HttpResponse &response) {
                        const QString source = AIProviders::rawValue(provider) + QStringLiteral(" usage");
                        std::optional<AIUsageCard> card;
                        // A 200 whose body gives no card ends like any other status: card stays
                        // empty and the failure card is passed on.
                        if (response.answered() && *response.status == 200)
                            card = cardFromAnswer(provider, response.body, locale);
                        ReadFailures::answer(lcAIUsage(), source, response, card.has_value());
                        done(card.value_or(failureCard(provider)));
                    });
    });
}

void all(const Environment &environment, QObject *context, std::function<void(Cards)> done)
{
    // Sets the order of the cards, whichever answer comes first. With keys for openAI and deepSeek
    // only, the result is those two in that order.
    static constexpr AIProvider order[] = {AIProvider::anthropic, AIProvider::openAI,
                                           AIProvider::openRouter, AIProvider::deepSeek};
    struct Gathering
    {
        std::optional<AIUsageCard> results[std::size(order)];
        int waiting = int(std::size(order));
        std::function<void(Cards)> done;
    };
    // Shared by the four callbacks, so it lives until the last of them is released. The counter
    // starts at its full value before any read begins, so an early answer cannot end the gathering
    // too soon.
    auto gathering = std::make_shared<Gathering>();
    gathering->done = std::move(done);
    for (size_t i = 0; i < std::size(order); ++i) {
        read(order[i], environment, context, [gathering, i](std::optional<AIUsageCard> card) {
            gathering->results[i] = std::move(card);
            // A plain counter, so the callbacks have to arrive on one thread. Empty answers count
            // as well, or a provider without a key would hold back the others.
            if (--gathering->waiting > 0)
                return;
            Cards cards;
            for (const auto &slot : gathering->results) {
                if (slot)
                    cards.append(*slot);
            }
            gathering->done(cards);
        });
    }
}

} // namespace AIProviderAPIs
