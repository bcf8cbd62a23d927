/*
 * Checks when CurrencyRates sends a request, which answers it accepts and what it keeps from them.
 * The fixture supplies a clock that moves only when a test sets it and a local server that gives
 * whatever answer is currently in next, so both can change under a living object. Looking up a
 * rate is separate from loading one: load sends the request, a good answer fills the table for
 * that base, and a failed one clears the request time. That a request was not sent is shown by
 * waiting a short while for one and seeing none.
 */
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

#include "Support/HttpClient.h"
#include "Widgets/Converter/CurrencyRates.h"
#include "harness/LoopbackHttpServer.h"

namespace {

using Answer = LoopbackHttpServer::Answer;

const QByteArray kEuro = R"({"amount":1.0,"base":"EUR","date":"2026-03-02","rates":{"USD":1.0842,"GBP":0.8551}})";

struct CurrencyRatesTest : ::testing::Test
{
    // The clock is passed as a function that reads the fixture's value on each call, so a test can
    // move the time after the object is made.
    std::unique_ptr<CurrencyRates> make(QUrl base)
    {
        return std::make_unique<CurrencyRates>(
            CurrencyRates::Options{&http, [this] { return now; }, [base] { return base; }});
    }
    // Waits until the server has seen `n` requests and the client had time to read the answer.
    bool settle(qsizetype n, int ms = 3000)
    {
        // The record grows for the whole test, so n is a total and not the number of new requests.
        // A false result means the full wait passed without request n.
        const bool seen = QTest::qWaitFor([&] { return server.recorded().size() >= n; }, ms);
        QTest::qWait(50);
        return seen;
    }

    // Read when a request comes in, so a change affects later requests only.
    Answer next{200, kEuro};
    LoopbackHttpServer server{[this](const LoopbackHttpServer::Request &) { return next; }};
    HttpClient http;
    QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(12, 0), QTimeZone::utc());
};

TEST_F(CurrencyRatesTest, AGoodAnswerFillsTheBaseAndLookupsNeverRequest)
{
    auto rates = make(server.url());
    // Equal currencies give 1 even with an empty table.
    EXPECT_EQ(rates->rate(QStringLiteral("USD"), QStringLiteral("USD")), 1.0);
    EXPECT_FALSE(rates->rate(QStringLiteral("EUR"), QStringLiteral("USD")));
    EXPECT_TRUE(server.recorded().isEmpty());

    QSignalSpy published(rates.get(), &CurrencyRates::ratesChanged);
    rates->load(QStringLiteral("EUR"));
    ASSERT_TRUE(published.wait(3000));
    ASSERT_EQ(server.recorded().size(), 1);
    const auto &request = server.recorded()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target.path(), QStringLiteral("/v1/latest"));
    EXPECT_EQ(request.rawQuery, "base=EUR");
    EXPECT_EQ(rates->rate(QStringLiteral("EUR"), QStringLiteral("USD")), 1.0842);
    // Never inverted, never crossed.
    EXPECT_FALSE(rates->rate(QStringLiteral("USD"), QStringLiteral("EUR")));
    // Both EUR rates are known, so 1.0842 / 0.8551, about 1.268, could be worked out, but the
    // lookup stays empty.
    EXPECT_FALSE(rates->rate(QStringLiteral("GBP"), QStringLiteral("USD")));
}

TEST_F(CurrencyRatesTest, TheBodyDecidesNotTheStatus)
{
    struct Case
    {
        const char *what;
        Answer answer;
        bool success;
    };
    const Case cases[] = {
        {"error status, valid rates", {503, R"({"rates":{"USD":1.1}})"}, true},
        {"error document", {404, R"({"message":"not found"})"}, false},
        {"200 without rates", {200, R"({"base":"EUR"})"}, false},
        {"rate as text", {200, R"({"rates":{"USD":"1.1"}})"}, false},
        {"rates not an object", {200, R"({"rates":[1.1]})"}, false},
        {"not JSON", {200, "<html>busy</html>"}, false},
        {"too large a number", {200, R"({"rates":{"USD":1e999}})"}, false},
        {"closed connection", {200, {}, "application/json", {}, 0, Answer::Action::Close}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        next = c.answer;
        auto rates = make(server.url());
        // Each case has a new rates object but the same server, so requests are counted from here.
        const qsizetype before = server.recorded().size();
        rates->load(QStringLiteral("EUR"));
        ASSERT_TRUE(settle(before + 1));
        // Waits for either outcome: rates in the table, or a request time that has been dropped
        // after a failure.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !rates->rates().isEmpty() || !rates->hasRequestTime(QStringLiteral("EUR")); }, 3000));
        EXPECT_EQ(rates->rates().contains(QStringLiteral("EUR")), c.success);
        // A failure forgets the request time, so the very next load asks again.
        EXPECT_EQ(rates->hasRequestTime(QStringLiteral("EUR")), c.success);
        rates->load(QStringLiteral("EUR"));
        // After a success the second load falls within the hour and sends nothing, so settle must
        // time out; after a failure the second request must arrive.
        EXPECT_EQ(settle(before + 2, c.success ? 300 : 3000), !c.success);
    }
}

TEST_F(CurrencyRatesTest, ADeadPortIsAFailure)
{
    auto rates = make(LoopbackHttpServer::deadUrl());
    rates->load(QStringLiteral("EUR"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rates->hasRequestTime(QStringLiteral("EUR")); }, 5000));
    EXPECT_TRUE(rates->rates().isEmpty());
}

TEST_F(CurrencyRatesTest, OneRequestPerBaseAndHour)
{
    // The request is recorded but gets no answer, which keeps the first load open.
    next.action = Answer::Action::Hold;
    auto rates = make(server.url());
    rates->load(QStringLiteral("EUR"));
    ASSERT_TRUE(settle(1));
    // A held answer still blocks the next call.
    rates->load(QStringLiteral("EUR"));
    EXPECT_FALSE(settle(2, 300));
    // Other bases are independent.
    next.action = Answer::Action::Respond;
    rates->load(QStringLiteral("USD"));
    ASSERT_TRUE(settle(2));

    // The hour counts from the moment the request went out.
    now = now.addSecs(3599);
    rates->load(QStringLiteral("EUR"));
    EXPECT_FALSE(settle(3, 300));
    // Completes 3600 seconds: a full hour is enough, 3599 seconds were not.
    now = now.addSecs(1);
    rates->load(QStringLiteral("EUR"));
    EXPECT_TRUE(settle(3));

    // A stored time in the future (the clock went back) also counts as recent.
    now = now.addSecs(-7200);
    rates->load(QStringLiteral("EUR"));
    // The last EUR request went out at 13:00 on the test clock, which now shows 11:00.
    EXPECT_FALSE(settle(4, 300));
}

TEST_F(CurrencyRatesTest, AReloadReplacesTheWholeMap)
{
    auto rates = make(server.url());
    QSignalSpy published(rates.get(), &CurrencyRates::ratesChanged);
    rates->load(QStringLiteral("EUR"));
    ASSERT_TRUE(published.wait(3000));
    next.body = R"({"rates":{"USD":1.2}})";
    // Without this step the second load would be held back by the hourly limit and the wait below
    // would time out.
    now = now.addSecs(3600);
    rates->load(QStringLiteral("EUR"));
    ASSERT_TRUE(published.wait(3000));
    EXPECT_EQ(rates->rate(QStringLiteral("EUR"), QStringLiteral("USD")), 1.2);
    // GBP was in the first answer only, so a merge of the two maps would still find it.
    EXPECT_FALSE(rates->rate(QStringLiteral("EUR"), QStringLiteral("GBP")));
}

TEST_F(CurrencyRatesTest, NothingIsSentForAnOddCodeOrAnUnsafeAddress)
{
    auto rates = make(server.url());
    // A code must be three capital ASCII letters; each entry breaks that in its own way, by
    // length, case, a space, an accent or extra query text.
    for (const char *code : {"EUR&x=1", "eur", "EURO", "EU", "", "E R", "ÉUR"}) {
        rates->load(QString::fromUtf8(code));
        EXPECT_FALSE(rates->hasRequestTime(QString::fromUtf8(code))) << code;
    }
    // Plain http only to this machine.
    auto remote = make(QUrl(QStringLiteral("http://example.com")));
    remote->load(QStringLiteral("EUR"));
    EXPECT_FALSE(remote->hasRequestTime(QStringLiteral("EUR")));
    // One wait covers the whole loop above, since those loads would have gone to this server.
    EXPECT_FALSE(settle(1, 300));
}

} // namespace
