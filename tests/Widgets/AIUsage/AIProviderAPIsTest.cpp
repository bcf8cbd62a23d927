#include <QEventLoop>
#include <QTimer>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

#include "Support/Endpoints.h"
#include "Support/HttpClient.h"
#include "Support/Keychain.h"
#include "Widgets/AIUsage/AIProviderAPIs.h"
#include "fakes/FakeSecretStore.h"
#include "harness/Eventually.h"
#include "harness/LoopbackHttpServer.h"

using namespace std::chrono_literals;

namespace {

const QLocale us(QLocale::English, QLocale::UnitedStates);

struct Expected
{
    QString value;
    std::optional<double> fraction;
    QString detail;
};

const QString failureDetail = QStringLiteral("Couldn't read usage — check the key in Settings → AI Usage");

} // namespace

TEST(AIProviderAPIs, Answers)
{
    struct Case
    {
        const char *name;
        AIProvider provider;
        QByteArray body;
        std::optional<Expected> expected; // nothing: undecodable
    };
    const Case cases[] = {
        {"Anthropic cents in two buckets", AIProvider::anthropic,
         R"({"data":[{"results":[{"amount":"250","currency":"USD"}]},{"results":[{"amount":"50"}]}],"has_more":true})",
         Expected{"$3.00", {}, "Spent this month"}},
        {"Anthropic null, missing and unparsable amounts are skipped", AIProvider::anthropic,
         R"({"data":[{"results":[{"amount":null},{},{"amount":" 12"},{"amount":"12abc"},{"amount":"nan"},{"amount":"inf"},{"amount":"1e2"}]}]})",
         Expected{"$1.00", {}, "Spent this month"}},
        {"Anthropic empty month", AIProvider::anthropic, R"({"data":[]})", Expected{"$0.00", {}, "Spent this month"}},
        {"Anthropic amount as a number", AIProvider::anthropic, R"({"data":[{"results":[{"amount":250}]}]})", {}},
        {"Anthropic without data", AIProvider::anthropic, R"({"results":[]})", {}},
        {"Anthropic bucket without results", AIProvider::anthropic, R"({"data":[{}]})", {}},
        {"Anthropic huge amounts sum to no figure", AIProvider::anthropic,
         R"({"data":[{"results":[{"amount":"1e308"},{"amount":"1e308"}]}]})", {}},
        {"OpenAI dollars, not divided", AIProvider::openAI,
         R"({"data":[{"results":[{"amount":{"value":1.5,"currency":"usd"}},{"amount":{"value":2.25}}]},{"results":[{},{"amount":{}}]}]})",
         Expected{"$3.75", {}, "Spent this month"}},
        {"OpenAI value as text", AIProvider::openAI, R"({"data":[{"results":[{"amount":{"value":"1.5"}}]}]})", {}},
        {"OpenRouter with a limit", AIProvider::openRouter, R"({"data":{"usage":2.5,"limit":10}})",
         Expected{"$2.50", 0.25, "of $10.00 limit"}},
        {"OpenRouter over its limit", AIProvider::openRouter, R"({"data":{"usage":12,"limit":10}})",
         Expected{"$12.00", 1.2, "of $10.00 limit"}},
        {"OpenRouter without a limit", AIProvider::openRouter, R"({"data":{"usage":2.5,"limit":null}})",
         Expected{"$2.50", {}, "Credits used on this key"}},
        {"OpenRouter limit of zero", AIProvider::openRouter, R"({"data":{"usage":2.5,"limit":0}})",
         Expected{"$2.50", {}, "Credits used on this key"}},
        {"OpenRouter without usage", AIProvider::openRouter, R"({"data":{"usage":null}})",
         Expected{"$0.00", {}, "Credits used on this key"}},
        {"OpenRouter data null", AIProvider::openRouter, R"({"data":null})", {}},
        {"DeepSeek shows the first balance", AIProvider::deepSeek,
         R"({"is_available":true,"balance_infos":[{"currency":"USD","total_balance":"8.40"},{"currency":"CNY","total_balance":"60.00"}]})",
         Expected{"$8.40", {}, "Balance left"}},
        {"DeepSeek balance that is not a number", AIProvider::deepSeek,
         R"({"balance_infos":[{"currency":"CNY","total_balance":"n/a"}]})", Expected{"CN¥0.00", {}, "Balance left"}},
        {"DeepSeek code no currency table knows", AIProvider::deepSeek,
         R"({"balance_infos":[{"currency":"C$","total_balance":"5"}]})", Expected{"5 C$", {}, "Balance left"}},
        {"DeepSeek empty list", AIProvider::deepSeek, R"({"balance_infos":[]})", {}},
        {"DeepSeek second entry broken", AIProvider::deepSeek,
         R"({"balance_infos":[{"currency":"USD","total_balance":"1"},{"currency":"USD"}]})", {}},
        {"not JSON", AIProvider::openRouter, "<html>rate limited</html>", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto card = AIProviderAPIs::cardFromAnswer(c.provider, c.body, us);
        ASSERT_EQ(card.has_value(), c.expected.has_value());
        if (!card)
            continue;
        EXPECT_EQ(card->provider, c.provider);
        EXPECT_EQ(card->title, AIProviderAPIs::title(c.provider));
        EXPECT_EQ(card->value, c.expected->value);
        EXPECT_EQ(card->detail, c.expected->detail);
        ASSERT_EQ(card->fraction.has_value(), c.expected->fraction.has_value());
        if (card->fraction)
            EXPECT_DOUBLE_EQ(*card->fraction, *c.expected->fraction);
    }
}

TEST(AIProviderAPIs, MonthStartInAZoneEastOfUtc)
{
    const QTimeZone plusOne(3600);
    for (int day : {1, 15, 31}) {
        const QDateTime now(QDate(2026, 12, day), QTime(0, 30), plusOne);
        const QDateTime start = AIProviderAPIs::monthStart(now, plusOne);
        EXPECT_EQ(start.toUTC(), QDateTime(QDate(2026, 11, 30), QTime(23, 0), QTimeZone::utc())) << day;
    }
}

namespace {

// Four loopback servers standing in for the providers, the keys in a fake secret store.
class ProvidersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (auto *server : {&anthropic, &openai, &openrouter, &deepseek})
            server->reset(new LoopbackHttpServer([this, server](const LoopbackHttpServer::Request &) {
                return answers.value(server->get(), LoopbackHttpServer::Answer{404, {}});
            }));
        Endpoints::setOverride(Endpoints::anthropic, anthropic->url());
        Endpoints::setOverride(Endpoints::openai, openai->url());
        Endpoints::setOverride(Endpoints::openrouter, openrouter->url());
        Endpoints::setOverride(Endpoints::deepseek, deepseek->url());
        environment.keychain = &keychain;
        environment.locale = us;
        environment.zone = QTimeZone(3600);
        environment.now = [] { return QDateTime(QDate(2026, 12, 15), QTime(10, 0), QTimeZone(3600)); };
    }
    void TearDown() override
    {
        for (const char *id : {Endpoints::anthropic, Endpoints::openai, Endpoints::openrouter, Endpoints::deepseek})
            Endpoints::setOverride(id, {});
        // A request given up before its end is torn down in Qt's network thread afterwards;
        // leaving before that ends the process with its objects still queued there. That thread
        // works through its queue in order, so once a later request has come back, the earlier
        // ones are gone.
        HttpRequest probe;
        probe.url = anthropic->url(QStringLiteral("/drain"));
        bool back = false;
        QObject context;
        HttpClient::shared().send(probe, &context, [&back](const HttpResponse &) { back = true; });
        EXPECT_TRUE(eventually([&back] { return back; }, 10000)) << "the network thread never answered";
    }

    void setKey(const char *account, const QByteArray &key) { store.put(Keychain::service, QLatin1String(account), key); }

    std::optional<QList<AIUsageCard>> all()
    {
        std::optional<QList<AIUsageCard>> result;
        QObject context;
        QEventLoop loop;
        AIProviderAPIs::all(environment, &context, [&](QList<AIUsageCard> cards) {
            result = cards;
            loop.quit();
        });
        QTimer::singleShot(10s, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }

    QList<const LoopbackHttpServer::Request *> allRequests() const
    {
        QList<const LoopbackHttpServer::Request *> list;
        for (const auto *server : {&anthropic, &openai, &openrouter, &deepseek}) {
            for (const auto &request : (*server)->recorded())
                list.append(&request);
        }
        return list;
    }

    FakeSecretStore store;
    Keychain keychain{store};
    AIProviderAPIs::Environment environment;
    std::unique_ptr<LoopbackHttpServer> anthropic, openai, openrouter, deepseek;
    QHash<LoopbackHttpServer *, LoopbackHttpServer::Answer> answers;
};

QStringList titles(const QList<AIUsageCard> &cards)
{
    QStringList list;
    for (const AIUsageCard &card : cards)
        list << card.title + QLatin1Char('=') + card.value;
    return list;
}

} // namespace

TEST_F(ProvidersTest, RequestsCarryEachKeyOnlyToItsOwnProvider)
{
    setKey("anthropic-admin", "sk-ant-admin-secret");
    setKey("openai-admin", "sk-openai-secret");
    setKey("openrouter", "sk-or-secret");
    setKey("deepseek", "  sk-ds-secret \n");
    // Answers arrive in the reverse order of the cards.
    answers[anthropic.get()] = {200, R"({"data":[{"results":[{"amount":"1234"}]}]})", "application/json", {}, 300};
    answers[openai.get()] = {200, R"({"data":[{"results":[{"amount":{"value":2}}]}]})", "application/json", {}, 200};
    answers[openrouter.get()] = {200, R"({"data":{"usage":1,"limit":4}})", "application/json", {}, 100};
    answers[deepseek.get()] = {200, R"({"balance_infos":[{"currency":"USD","total_balance":"3"}]})"};

    const auto cards = all();
    ASSERT_TRUE(cards);
    EXPECT_EQ(titles(*cards), (QStringList{"Anthropic API=$12.34", "OpenAI API=$2.00", "OpenRouter=$1.00", "DeepSeek=$3.00"}));

    ASSERT_EQ(anthropic->recorded().size(), 1);
    const auto &a = anthropic->recorded().first();
    EXPECT_EQ(a.method, "GET");
    EXPECT_EQ(a.target.path(), QStringLiteral("/v1/organizations/cost_report"));
    // The month began at 23:00 UTC on the last day of November.
    EXPECT_EQ(a.rawQuery, "starting_at=2026-11-30T23%3A00%3A00Z&bucket_width=1d&limit=31");
    EXPECT_EQ(a.header("x-api-key"), "sk-ant-admin-secret");
    EXPECT_EQ(a.header("anthropic-version"), "2023-06-01");
    EXPECT_FALSE(a.hasHeader("authorization"));

    ASSERT_EQ(openai->recorded().size(), 1);
    const auto &o = openai->recorded().first();
    EXPECT_EQ(o.target.path(), QStringLiteral("/v1/organization/costs"));
    EXPECT_EQ(o.rawQuery, "start_time=1796079600&bucket_width=1d&limit=31");
    EXPECT_EQ(o.header("authorization"), "Bearer sk-openai-secret");

    ASSERT_EQ(openrouter->recorded().size(), 1);
    EXPECT_EQ(openrouter->recorded().first().rawTarget, "/api/v1/key");
    EXPECT_EQ(openrouter->recorded().first().header("authorization"), "Bearer sk-or-secret");
    ASSERT_EQ(deepseek->recorded().size(), 1);
    EXPECT_EQ(deepseek->recorded().first().rawTarget, "/user/balance");
    EXPECT_EQ(deepseek->recorded().first().header("authorization"), "Bearer sk-ds-secret");

    // No key in any address, and each key in no request but its own provider's.
    const QList<std::pair<QByteArray, const LoopbackHttpServer *>> keys = {
        {"sk-ant-admin-secret", anthropic.get()}, {"sk-openai-secret", openai.get()},
        {"sk-or-secret", openrouter.get()}, {"sk-ds-secret", deepseek.get()}};
    for (const auto *server : {anthropic.get(), openai.get(), openrouter.get(), deepseek.get()}) {
        for (const auto &request : server->recorded()) {
            for (const auto &[key, owner] : keys) {
                EXPECT_FALSE(request.rawTarget.contains(key));
                if (owner == server)
                    continue;
                for (const auto &header : request.headers)
                    EXPECT_FALSE(header.second.contains(key)) << header.first.constData();
            }
        }
    }
}

TEST_F(ProvidersTest, NoKeyNoRequest)
{
    setKey("openai-admin", " \n\t");
    auto cards = all();
    ASSERT_TRUE(cards);
    EXPECT_TRUE(cards->isEmpty());
    EXPECT_TRUE(allRequests().isEmpty());

    // A key entered on the settings page is used at the next read.
    QEventLoop saved;
    keychain.set(QStringLiteral("sk-or"), QStringLiteral("openrouter"), &saved, [&](bool) { saved.quit(); });
    saved.exec();
    answers[openrouter.get()] = {200, R"({"data":{"usage":0.5}})"};
    cards = all();
    ASSERT_TRUE(cards);
    EXPECT_EQ(titles(*cards), QStringList{"OpenRouter=$0.50"});
    EXPECT_EQ(allRequests().size(), 1);
}

TEST_F(ProvidersTest, EveryAnswerButA200IsAFailureCard)
{
    setKey("openrouter", "sk-or");
    LoopbackHttpServer elsewhere([](const QUrl &) { return LoopbackHttpServer::Answer{200, R"({"data":{"usage":1}})"}; });
    QByteArray oversized = R"({"data":{"usage":1,"pad":")" + QByteArray(5 << 20, 'x') + R"("}})";
    struct Case
    {
        const char *name;
        LoopbackHttpServer::Answer answer;
        std::chrono::milliseconds deadline = 10s;
    };
    const Case cases[] = {
        {"created", {201, R"({"data":{"usage":1}})"}},
        {"rejected key", {401, R"({"error":"invalid key"})"}},
        {"redirect", {302, {}, "text/plain", {{"Location", elsewhere.url("/api/v1/key").toEncoded()}}}},
        {"held past the deadline", {200, {}, "application/json", {}, 0, LoopbackHttpServer::Answer::Action::Hold}, 300ms},
        {"closed connection", {200, {}, "application/json", {}, 0, LoopbackHttpServer::Answer::Action::Close}},
        {"answer over 4 MiB", {200, oversized}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        answers[openrouter.get()] = c.answer;
        environment.deadline = c.deadline;
        const auto cards = all();
        ASSERT_TRUE(cards);
        ASSERT_EQ(cards->size(), 1);
        EXPECT_EQ(cards->first(), AIProviderAPIs::failureCard(AIProvider::openRouter));
        EXPECT_EQ(cards->first().title, QStringLiteral("OpenRouter"));
        EXPECT_EQ(cards->first().value, QStringLiteral("—"));
        EXPECT_EQ(cards->first().detail, failureDetail);
    }
    // The redirect's target never heard of the key.
    EXPECT_TRUE(elsewhere.recorded().isEmpty());

    // Nothing listening at all.
    Endpoints::setOverride(Endpoints::openrouter, LoopbackHttpServer::deadUrl());
    const auto cards = all();
    ASSERT_TRUE(cards);
    EXPECT_EQ(titles(*cards), QStringList{"OpenRouter=—"});
}
