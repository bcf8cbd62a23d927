/*
 * Checks what gets logged when reading a source fails, keeps failing or works again. The helpers
 * build an answer with a status and body, or one with only a failure. The tests pass these with a
 * "read" flag to ReadFailures::answer() and look at the lines LogLines gathered for the test
 * category. State is kept per source name between calls, so the names used decide which calls
 * count as repeats.
 */
#include "Support/ReadFailures.h"

#include <gtest/gtest.h>

#include "Support/HttpClient.h"
#include "harness/LogLines.h"

namespace {

Q_LOGGING_CATEGORY(lcTest, "tamsel.test")

HttpResponse answered(int status, QByteArray body)
{
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

HttpResponse failed(HttpResponse::Failure failure)
{
    HttpResponse response;
    response.failure = failure;
    return response;
}

} // namespace

TEST(ReadFailures, ASourceThatStaysDownIsReportedOnceAndItsReturnOnce)
{
    LogLines lines("tamsel.test");
    const QString source = QStringLiteral("forecast");
    // Three timeouts in a row leave one line, and each call hands back false because the answer
    // was not read.
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_FALSE(ReadFailures::answer(lcTest(), source, failed(HttpResponse::Failure::Timeout), false));
    ASSERT_EQ(lines.all(), QStringList{QStringLiteral("forecast failed: timed out")});

    // Another source of the same family keeps its own state.
    ReadFailures::failed(lcTest(), QStringLiteral("geocoder"), QStringLiteral("no answer"));
    EXPECT_EQ(lines.all().size(), 2);

    // The first good read adds the recovery line, the third in all, and the second adds nothing.
    for (int tick = 0; tick < 2; ++tick)
        EXPECT_TRUE(ReadFailures::answer(lcTest(), source, answered(200, "{}"), true));
    EXPECT_EQ(lines.all().size(), 3);
    EXPECT_EQ(lines.all().last(), QStringLiteral("forecast reads again"));

    // A source that never failed says nothing when it reads.
    ReadFailures::succeeded(lcTest(), QStringLiteral("never failed"));
    EXPECT_EQ(lines.all().size(), 3);
}

TEST(ReadFailures, TheReasonNamesTheFailureAndShowsOnlyAShortExcerpt)
{
    // A 401 gives its status alone, without the body. An unreadable 200 quotes its body with line
    // breaks turned into spaces, and 500 characters are cut to 40 plus an ellipsis.
    const struct
    {
        HttpResponse response;
        bool read;
        QString why;
    } cases[] = {
        {failed(HttpResponse::Failure::Transport), false, QStringLiteral("no answer")},
        {failed(HttpResponse::Failure::TooLarge), false, QStringLiteral("answer too large")},
        {answered(401, R"({"error":"invalid key sk-secret"})"), false, QStringLiteral("HTTP 401")},
        {answered(200, "<html>\n<body>busy</body>\n</html>"), false, QStringLiteral("unreadable answer \"<html> <body>busy</body> </html>\"")},
        {answered(200, QByteArray(500, 'x')), false,
         QStringLiteral("unreadable answer \"") + QString(40, QLatin1Char('x')) + QStringLiteral("…\"")},
        // A bidirectional override in outside text cannot reorder the line.
        {answered(200, "ab\xe2\x80\xae" "cd"), false, QStringLiteral("unreadable answer \"ab cd\"")},
    };
    int n = 0;
    for (const auto &c : cases) {
        LogLines lines("tamsel.test");
        // Each case gets its own source name, since a name that had already failed could count as
        // still down and log nothing.
        ReadFailures::answer(lcTest(), QStringLiteral("case %1").arg(++n), c.response, c.read);
        ASSERT_EQ(lines.all().size(), 1) << n;
        EXPECT_EQ(lines.all()[0], QStringLiteral("case %1 failed: ").arg(n) + c.why);
        EXPECT_FALSE(lines.all()[0].contains(QLatin1String("secret")));
    }
}
