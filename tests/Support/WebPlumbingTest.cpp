/*
 * Checks the pieces that web requests are built from and their answers are read with: endpoint
 * overrides, URL encoding, the HTTP client, and the strict reading of dates, numbers and padded
 * text. The HTTP tests run against loopback servers whose handlers choose an answer by method or
 * path, mostly through fetch(), which turns the callback into a return value. The rest call plain
 * functions, largely from tables of input and expected result. Endpoint overrides are shared by
 * the whole process, so the test that sets them also takes them back.
 */
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Support/Endpoints.h"
#include "Support/HttpClient.h"
#include "Support/IsoDate.h"
#include "Platform/Rounding.h"
#include "Support/StrictNumber.h"
#include "Support/TextTrim.h"
#include "harness/LoopbackHttpServer.h"

using namespace std::chrono_literals;

namespace {

// Sends one request and waits for its answer.
HttpResponse fetch(HttpRequest request)
{
    std::optional<HttpResponse> result;
    // The callback writes to result by reference. Context and client are declared after it and so
    // are destroyed before it, which leaves no call that could write to it once it is gone.
    QObject context;
    HttpClient client;
    client.send(std::move(request), &context, [&](const HttpResponse &response) { result = response; });
    // The answer arrives through the event loop, which qWaitFor keeps running. After ten seconds
    // the test is marked failed and the caller gets a default response.
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    return result.value_or(HttpResponse{});
}

HttpRequest get(const QUrl &url)
{
    HttpRequest request;
    request.url = url;
    return request;
}

} // namespace

TEST(Endpoints, OutsideAddressesMustBeHttpsOrLoopbackHttp)
{
    struct Case
    {
        const char *address;
        bool used;
    };
    const Case cases[] = {
        {"https://example.org/api", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.4.5.6", true},
        {"http://[::1]:9000/x", true},
        {"http://localhost:1234", true},
        {"http://LOCALHOST", true},
        {"http://example.org", false},
        {"http://127.0.0.1.example.org", false},
        {"http://10.0.0.1", false},
        {"ftp://127.0.0.1", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"not a url", false},
    };
    const QUrl builtIn = Endpoints::builtIn(Endpoints::geocoding);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        // The variable changes on each round, so the endpoint has to follow its current value and
        // not one remembered from an earlier round.
        qputenv("TAMSEL_ENDPOINT_GEOCODING", c.address);
        EXPECT_EQ(Endpoints::isOverridden(Endpoints::geocoding), c.used);
        EXPECT_EQ(Endpoints::base(Endpoints::geocoding),
                  c.used ? QUrl(QString::fromLatin1(c.address)) : builtIn);
    }
    // The environment belongs to the whole process, so a value left here would reach later tests.
    qunsetenv("TAMSEL_ENDPOINT_GEOCODING");
    EXPECT_FALSE(Endpoints::isOverridden(Endpoints::geocoding));

    // An override set from code obeys the same rule: plain http to an outside host is ignored and
    // the built-in address stays.
    Endpoints::setOverride(Endpoints::geocoding, QUrl(QStringLiteral("http://example.org")));
    EXPECT_EQ(Endpoints::base(Endpoints::geocoding), builtIn);
    Endpoints::setOverride(Endpoints::geocoding, {});
}

TEST(HttpClient, QueryAndPathEncodingKeepsOnlyUnreservedCharacters)
{
    // A bare + in a query is often read as a space, and a bare & or = would split the value, so
    // all three are escaped. Below, a space becomes %20 and ü becomes its two UTF-8 bytes.
    EXPECT_EQ(HttpClient::encodeQuery({{"symbol", "BRK+B"}, {"q", "^GSPC"}, {"x", "a&b=c"}}),
              QByteArray("symbol=BRK%2BB&q=%5EGSPC&x=a%26b%3Dc"));
    EXPECT_EQ(HttpClient::encodeQuery({{"q", "a b~-._ü"}}), QByteArray("q=a%20b~-._%C3%BC"));
    // Escaped slashes keep the text one segment, so "../a" cannot climb out of the path. The dots
    // are unreserved and stay.
    EXPECT_EQ(HttpClient::encodePathSegment(QStringLiteral("../a/b?c#d")),
              QByteArray("..%2Fa%2Fb%3Fc%23d"));
    // The slash that ends the base and the one that starts the path become one. %2B must come
    // through as it is, neither decoded to + nor escaped again to %252B.
    const QUrl url = HttpClient::buildUrl(QUrl(QStringLiteral("https://h.example/")),
                                          QStringLiteral("/v1/quote"), {{"symbol", "BRK+B"}});
    EXPECT_EQ(url.toEncoded(), QByteArray("https://h.example/v1/quote?symbol=BRK%2BB"));
}

TEST(HttpClient, SendsMethodHeadersAndBodyAndReadsTheAnswer)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request &request) {
        LoopbackHttpServer::Answer answer;
        // The status depends on the method, so a 201 shows that the request arrived as a POST.
        answer.status = request.method == "POST" ? 201 : 404;
        answer.body = "{\"ok\":true}";
        answer.headers = {{"X-Reply", "yes"}};
        return answer;
    });
    // The escaped plus must reach the server unchanged, which the check of rawQuery below
    // confirms.
    HttpRequest post = get(server.url(QStringLiteral("/add?a=%2B1")));
    post.method = HttpRequest::Method::Post;
    post.headers = {{"api-key", "secret"}};
    post.body = "{\"n\":1}";
    const HttpResponse created = fetch(post);
    ASSERT_TRUE(created.ok());
    EXPECT_EQ(*created.status, 201);
    EXPECT_EQ(created.body, QByteArray("{\"ok\":true}"));
    // The server sent X-Reply; header names are looked up without regard to case.
    EXPECT_EQ(created.header("x-reply"), QByteArray("yes"));
    const auto &sent = server.recorded().at(0);
    EXPECT_EQ(sent.method, QByteArray("POST"));
    EXPECT_EQ(sent.rawQuery, QByteArray("a=%2B1"));
    EXPECT_EQ(sent.header("api-key"), QByteArray("secret"));
    EXPECT_EQ(sent.body, QByteArray("{\"n\":1}"));

    // An error status is still an answer, with its body.
    const HttpResponse missing = fetch(get(server.url(QStringLiteral("/x"))));
    EXPECT_TRUE(missing.answered());
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(*missing.status, 404);
    EXPECT_EQ(missing.body, QByteArray("{\"ok\":true}"));

    HttpRequest head = get(server.url(QStringLiteral("/h")));
    head.method = HttpRequest::Method::Head;
    EXPECT_TRUE(fetch(head).answered());
    EXPECT_EQ(server.recorded().last().method, QByteArray("HEAD"));
}

TEST(HttpClient, FailuresAreTransportTimeoutOrTooLarge)
{
    using Action = LoopbackHttpServer::Answer::Action;
    // The path picks the behaviour: /hold and /close ask for those actions, /big sends 2000 bytes
    // and other paths get the default answer.
    LoopbackHttpServer server([](const QUrl &target) {
        LoopbackHttpServer::Answer answer;
        if (target.path() == QLatin1String("/hold"))
            answer.action = Action::Hold;
        else if (target.path() == QLatin1String("/close"))
            answer.action = Action::Close;
        else if (target.path() == QLatin1String("/big"))
            answer.body = QByteArray(2000, 'x');
        return answer;
    });
    EXPECT_EQ(fetch(get(LoopbackHttpServer::deadUrl(QStringLiteral("/")))).failure,
              HttpResponse::Failure::Transport);
    EXPECT_EQ(fetch(get(server.url(QStringLiteral("/close")))).failure, HttpResponse::Failure::Transport);
    HttpRequest held = get(server.url(QStringLiteral("/hold")));
    // Far shorter than the ten seconds fetch() waits, so it is the request's own deadline that
    // ends the call.
    held.deadline = 200ms;
    const HttpResponse late = fetch(held);
    EXPECT_EQ(late.failure, HttpResponse::Failure::Timeout);
    EXPECT_FALSE(late.status);
    HttpRequest big = get(server.url(QStringLiteral("/big")));
    // Half of the 2000 bytes that /big sends, so the limit is passed.
    big.maxBodySize = 1000;
    EXPECT_EQ(fetch(big).failure, HttpResponse::Failure::TooLarge);
    // A file URL is reported as a transport failure; the client does not read it from disk.
    EXPECT_EQ(fetch(get(QUrl(QStringLiteral("file:///etc/hostname")))).failure,
              HttpResponse::Failure::Transport);
}

TEST(HttpClient, CancelledOrOrphanedCallsNeverAnswer)
{
    LoopbackHttpServer server([](const QUrl &) {
        LoopbackHttpServer::Answer answer;
        // The delay leaves time to cancel the first call and destroy the second one's context
        // before either answer is due.
        answer.delayMs = 100;
        return answer;
    });
    HttpClient client;
    int answers = 0;
    QObject context;
    HttpCall call = client.send(get(server.url(QStringLiteral("/a"))), &context,
                                [&](const HttpResponse &) { ++answers; });
    EXPECT_TRUE(call.isActive());
    call.cancel();
    EXPECT_FALSE(call.isActive());
    {
        QObject shortLived;
        client.send(get(server.url(QStringLiteral("/b"))), &shortLived, [&](const HttpResponse &) { ++answers; });
    }
    // This call stays alive and shows that the server and client do answer, so the silence of the
    // other two means something.
    client.send(get(server.url(QStringLiteral("/c"))), &context, [&](const HttpResponse &) { ++answers; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 5000));
    // Waits well beyond the 100 ms delay, so a late answer to one of the first two calls would
    // still be counted.
    QTest::qWait(300);
    EXPECT_EQ(answers, 1);
}

TEST(HttpClient, RedirectsFollowTheirRule)
{
    // Both servers run at the same time and so cannot share an address and port, which makes a
    // redirect from one to the other leave the origin.
    LoopbackHttpServer other([](const QUrl &) { return LoopbackHttpServer::Answer{200, "other"}; });
    const QByteArray elsewhere = other.url(QStringLiteral("/landing")).toEncoded();
    LoopbackHttpServer server([&](const QUrl &target) {
        LoopbackHttpServer::Answer answer;
        const QString path = target.path();
        if (path == QLatin1String("/same")) {
            answer.status = 302;
            answer.headers = {{"Location", "/landing"}};
        } else if (path == QLatin1String("/away")) {
            answer.status = 301;
            answer.headers = {{"Location", elsewhere}};
        } else if (path == QLatin1String("/file")) {
            answer.status = 302;
            answer.headers = {{"Location", "file:///etc/passwd"}};
        } else if (path.startsWith(QLatin1String("/loop"))) {
            answer.status = 302;
            // The target is built from the length of the path: /loop (5) leads to /loop5, that (6)
            // to /loop6, and /loop6 to itself. The chain never lands, so the client has to give
            // up.
            answer.headers = {{"Location", "/loop" + QByteArray::number(path.size())}};
        } else {
            answer.body = "landed";
        }
        return answer;
    });
    struct Case
    {
        const char *path;
        HttpRequest::Redirects rule;
        std::optional<int> status;
        const char *body;
        bool keyReachesOther;
    };
    using R = HttpRequest::Redirects;
    // A redirect the rule forbids is not an error: the caller gets the 301 or 302 itself, here
    // with an empty body. Only the endless chain ends without a status.
    const Case cases[] = {
        {"/same", R::SameOrigin, 200, "landed", false},
        {"/away", R::SameOrigin, 301, "", false},
        {"/away", R::None, 301, "", false},
        {"/same", R::None, 302, "", false},
        {"/away", R::HttpsOnly, 200, "other", true},
        {"/file", R::HttpsOnly, 302, "", false},
        {"/loop", R::HttpsOnly, std::nullopt, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.path) + " rule " + std::to_string(int(c.rule)));
        // The other server is shared by all cases, so only the growth of its record tells whether
        // this request reached it.
        const qsizetype before = other.recorded().size();
        HttpRequest request = get(server.url(QString::fromLatin1(c.path)));
        request.redirects = c.rule;
        request.headers = {{"X-Key", "k"}};
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.status, c.status);
        // The chain that never lands has no answer whose body could be compared.
        if (c.status)
            EXPECT_EQ(response.body, QByteArray(c.body));
        EXPECT_EQ(other.recorded().size() > before, c.keyReachesOther);
    }
}

TEST(IsoDate, ReadsOnlyStrictDateTimes)
{
    struct Case
    {
        const char *text;
        IsoDate::Fraction fraction;
        const char *utc; // empty: nothing
    };
    using F = IsoDate::Fraction;
    // An offset is taken off to reach UTC: 13:45+02:00 is 11:45, and 01:00-05:30 is 06:30. Digits
    // beyond milliseconds are dropped, so .123456 becomes .123. Dates that do not exist, hour 24,
    // lower-case letters, outer spaces and a missing zone or colon are refused.
    const Case cases[] = {
        {"2024-05-01T13:45:00Z", F::Forbidden, "2024-05-01T13:45:00.000Z"},
        {"2024-05-01T13:45:00+02:00", F::Forbidden, "2024-05-01T11:45:00.000Z"},
        {"2024-05-01T01:00:00-05:30", F::Forbidden, "2024-05-01T06:30:00.000Z"},
        {"2024-05-01T13:45:00.5Z", F::Forbidden, ""},
        {"2024-05-01T13:45:00.5Z", F::Required, "2024-05-01T13:45:00.500Z"},
        {"2024-05-01T13:45:00.123456Z", F::Allowed, "2024-05-01T13:45:00.123Z"},
        {"2024-05-01T13:45:00Z", F::Required, ""},
        {"2024-05-01", F::Forbidden, ""},
        {"2024-05-01T13:45:00+0200", F::Forbidden, ""},
        {"2024-05-01T13:45:00", F::Forbidden, ""},
        {"2024-02-30T10:00:00Z", F::Forbidden, ""},
        {"2024-05-01T24:00:00Z", F::Forbidden, ""},
        {"2024-05-01T13:45:00Z ", F::Forbidden, ""},
        {" 2024-05-01T13:45:00Z", F::Forbidden, ""},
        {"2024-05-01t13:45:00z", F::Forbidden, ""},
        {"2024-05-01T13:45:00.Z", F::Allowed, ""},
        {"", F::Forbidden, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = IsoDate::parse(QString::fromLatin1(c.text), c.fraction);
        if (*c.utc == 0) {
            EXPECT_FALSE(parsed);
        } else {
            ASSERT_TRUE(parsed);
            EXPECT_EQ(parsed->toUTC().toString(Qt::ISODateWithMs), QString::fromLatin1(c.utc).chopped(1) + "Z");
        }
    }
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    EXPECT_EQ(IsoDate::format(when), QStringLiteral("2023-11-14T22:13:20Z"));
    // What format() writes must be readable by parse() with its default fraction rule.
    EXPECT_EQ(IsoDate::parse(IsoDate::format(when)), when);
}

TEST(StrictNumber, DecimalTextsParseOnlyWhole)
{
    // A decimal point needs digits on both sides, and an exponent, a plus sign, a comma or outer
    // spaces make the whole text invalid.
    const std::pair<const char *, std::optional<double>> cases[] = {
        {"42", 42.0},           {"-12.5", -12.5},        {"0.0001", 0.0001},
        {"nan", std::nullopt},  {"inf", std::nullopt},   {"1e999", std::nullopt},
        {"1e5", std::nullopt},  {"", std::nullopt},      {" 1", std::nullopt},
        {"1 ", std::nullopt},   {"+1", std::nullopt},    {"1.", std::nullopt},
        {".5", std::nullopt},   {"1,5", std::nullopt},   {"-", std::nullopt},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StrictNumber::parseDecimal(QString::fromLatin1(text)), expected);
    }
    // Only digits, but 400 nines lie beyond the largest double, about 1.8e308, so there is no
    // value rather than infinity.
    EXPECT_FALSE(StrictNumber::parseDecimal(QString(400, QLatin1Char('9'))));
    // Digits of other scripts are refused, even though Unicode counts them as decimal digits.
    EXPECT_FALSE(StrictNumber::parseDecimal(QStringLiteral("٤٢")));
    EXPECT_EQ(StrictNumber::parseInteger(QStringLiteral("-9223372036854775808")),
              std::numeric_limits<qint64>::min());
    EXPECT_FALSE(StrictNumber::parseInteger(QStringLiteral("9223372036854775808")));
    EXPECT_FALSE(StrictNumber::parseInteger(QStringLiteral("1.0")));
}

TEST(Rounding, NothingUnrepresentableReachesAnInteger)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The qint64 range ends near 9.22e18,
    // so 9.3e18 has no result while -9.2e18 still fits.
    const std::pair<double, std::optional<qint64>> cases[] = {
        {2.5, 3},  {-2.5, -3}, {-0.4, 0}, {12.49, 12}, {nan, std::nullopt}, {inf, std::nullopt},
        {-inf, std::nullopt},  {1e300, std::nullopt}, {9.3e18, std::nullopt}, {-9.2e18, -9200000000000000000},
    };
    for (const auto &[value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(roundedToInteger(value), expected);
    }
    // The range applies to the rounded value: 100.4 becomes 100 and passes, 100.5 becomes 101 and
    // gives nothing.
    EXPECT_EQ(roundedToInteger(100.4, 0, 100), 100);
    EXPECT_EQ(roundedToInteger(100.5, 0, 100), std::nullopt);
    // NaN has no nearest bound, so it takes the fallback of 75, while huge and infinite values go
    // to the bound on their side.
    EXPECT_EQ(clampedToInteger(nan, 1, 100, 75), 75);
    EXPECT_EQ(clampedToInteger(1e300, 1, 100), 100);
    EXPECT_EQ(clampedToInteger(-inf, 1, 100), 1);
    EXPECT_EQ(roundHalfAwayFromZero(nan), 0);
    EXPECT_EQ(roundHalfAwayFromZero(-1.5), -2);
    EXPECT_EQ(roundHalfAwayFromZero(1e300), INT_MAX);
}

TEST(TextTrim, SpaceSeparatorsAndTabsButNotLineBreaks)
{
    // No-break, ideographic and thin spaces go from the ends along with the tab; the space between
    // a and b stays.
    EXPECT_EQ(trimSpaceSeparators(QStringLiteral("\u00a0\t a b\u3000\u2009")), QStringLiteral("a b"));
    EXPECT_EQ(trimSpaceSeparators(QStringLiteral("\nx\n")), QStringLiteral("\nx\n"));
    EXPECT_EQ(trimSpaceSeparators(QStringLiteral("\u3000 \t")), QString());
    // trimBlanks() is narrower: it drops the plain space but keeps the no-break space.
    EXPECT_EQ(trimBlanks(QStringLiteral("\u00a0x ")), QStringLiteral("\u00a0x"));
}
