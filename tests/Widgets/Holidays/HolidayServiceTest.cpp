#include <gtest/gtest.h>

#include <QTest>

#include "Support/HttpClient.h"
#include "Widgets/Holidays/HolidayAnswer.h"
#include "Widgets/Holidays/HolidayService.h"
#include "harness/LoopbackHttpServer.h"

namespace {

using Answer = LoopbackHttpServer::Answer;
using HolidayAnswer::Holiday;

const QByteArray twoHolidays = R"([
    {"date":"2026-12-25","localName":"Weihnachten","name":"Christmas Day","global":true,"types":["Public"]},
    {"date":"2026-12-26","localName":"Stephanstag","name":"St. Stephen's Day"}])";

TEST(HolidayAnswer, ReadsStrictly)
{
    struct Case
    {
        QByteArray body;
        std::optional<qsizetype> count;
    };
    const Case cases[] = {
        {twoHolidays, 2},
        {"[]", 0},
        {R"([{"date":"2026-01-01","localName":"A","name":"B","global":null}])", 1},
        {R"([{"date":"2026-01-01","localName":"A"}])", std::nullopt},
        {R"([{"date":"2026-01-01","localName":"A","name":"B","global":"yes"}])", std::nullopt},
        {R"([{"date":20260101,"localName":"A","name":"B"}])", std::nullopt},
        {R"([{"date":"2026-01-01","localName":"A","name":"B"}, 3])", std::nullopt},
        {R"({"date":"2026-01-01","localName":"A","name":"B"})", std::nullopt},
        {"<html><body>Internal Server Error</body></html>", std::nullopt},
        {"[{\"date\":\"2026-01-01\",\"localName\":\"\xff\",\"name\":\"B\"}]", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto holidays = HolidayAnswer::parse(c.body);
        ASSERT_EQ(holidays.has_value(), c.count.has_value()) << c.body.toStdString();
        if (holidays) {
            EXPECT_EQ(holidays->size(), *c.count) << c.body.toStdString();
        }
    }
    const auto read = *HolidayAnswer::parse(twoHolidays);
    EXPECT_EQ(read[0], (Holiday{"2026-12-25", "Weihnachten", "Christmas Day", true}));
    EXPECT_EQ(read[1].global, std::nullopt);
    EXPECT_EQ(read[1].id(), QStringLiteral("2026-12-26St. Stephen's Day"));
}

TEST(HolidayAnswer, KeepsGlobalHolidaysOnePerDate)
{
    const auto holiday = [](const char *date, const char *name, std::optional<bool> global) {
        return Holiday{QString::fromLatin1(date), QString::fromLatin1(name), QString::fromLatin1(name), global};
    };
    const QList<Holiday> sent{
        holiday("2026-01-01", "regional", false), // does not claim its date
        holiday("2026-01-01", "first", std::nullopt),
        holiday("2026-01-01", "second", true),
        holiday("2026-01-06", "dropped", false),
        holiday("2026-04-03", "kept", true),
    };
    QStringList names;
    for (const Holiday &h : HolidayAnswer::keep(sent))
        names.append(h.name);
    EXPECT_EQ(names, (QStringList{QStringLiteral("first"), QStringLiteral("kept")}));

    EXPECT_EQ(HolidayAnswer::day(QStringLiteral("2026-12-25")), QDate(2026, 12, 25));
    for (const char *text : {"2026-12-25T00:00:00", "2026-2-05", "2026-02-30", "26-12-25", "2026/12/25",
                             "+026-12-25", "0000-01-01", ""})
        EXPECT_EQ(HolidayAnswer::day(QString::fromLatin1(text)), std::nullopt) << text;
}

TEST(HolidayService, RegionAndDayLabels)
{
    struct Case
    {
        QLocale locale;
        QLocale textLocale;
        const char *path;
        const char *name;
    };
    const QLocale german(QLocale::German, QLocale::Germany);
    const Case cases[] = {
        {german, german, "/api/v3/NextPublicHolidays/DE", "Deutschland"},
        {QLocale::c(), QLocale::c(), "/api/v3/NextPublicHolidays/US", "United States"},
        {QLocale(QStringLiteral("es_419")), QLocale(QStringLiteral("es_419")), "/api/v3/NextPublicHolidays/419", "Latinoamérica"},
        // A chosen interface language names the desktop's region; it does not move it.
        {german, QLocale(QLocale::Russian), "/api/v3/NextPublicHolidays/DE", "Германия"},
    };
    for (const Case &c : cases) {
        HolidayService::Options options;
        options.locale = c.locale;
        options.textLocale = c.textLocale;
        options.baseUrl = [] { return QUrl(QStringLiteral("https://holidays.example/")); };
        HolidayService service(options);
        EXPECT_EQ(service.requestUrl().host(), QStringLiteral("holidays.example"));
        EXPECT_EQ(service.requestUrl().path(), QString::fromLatin1(c.path));
        EXPECT_EQ(service.regionName(), QString::fromUtf8(c.name)) << c.path;
    }
    EXPECT_EQ(HolidayService::regionName(QStringLiteral("XY"), QLocale(QLocale::English)), QStringLiteral("XY"));

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate today(2026, 12, 20);
    EXPECT_EQ(HolidayService::when(today.addDays(-3), today, english), QStringLiteral("Today"));
    EXPECT_EQ(HolidayService::when(today, today, english), QStringLiteral("Today"));
    EXPECT_EQ(HolidayService::when(today.addDays(1), today, english), QStringLiteral("Tomorrow"));
    EXPECT_EQ(HolidayService::when(today.addDays(5), today, english), QStringLiteral("In 5 days · Fri, Dec 25"));
}

// The service against a loopback server, its clock under the test's control.
class HolidayServiceWeb : public ::testing::Test
{
protected:
    Answer answer{200, twoHolidays};
    LoopbackHttpServer server{LoopbackHttpServer::RequestResponder([this](const auto &) { return answer; })};
    HttpClient http;
    QDateTime clock = QDateTime(QDate(2026, 12, 20), QTime(10, 0), QTimeZone::utc());
    HolidayService service{[this] {
        HolidayService::Options options;
        options.http = &http;
        options.now = [this] { return clock; };
        options.baseUrl = [this] { return server.url(); };
        options.locale = QLocale(QLocale::German, QLocale::Germany);
        options.textLocale = options.locale;
        options.zone = QTimeZone::utc();
        return options;
    }()};

    // Refreshes and waits for the answer (or for a throttled refresh to send nothing).
    void refresh()
    {
        const qsizetype before = server.recorded().size();
        QSignalSpy answered(&service, &HolidayService::answered);
        service.refresh();
        if (QTest::qWaitFor([&] { return server.recorded().size() > before; }, 300)) {
            ASSERT_TRUE(answered.count() > 0 || answered.wait(5000));
        }
    }
};

TEST_F(HolidayServiceWeb, DownloadsThenThrottlesForSixHours)
{
    EXPECT_EQ(service.status(), QStringLiteral("Loading…"));
    refresh();
    ASSERT_EQ(server.recorded().size(), 1);
    EXPECT_EQ(server.recorded()[0].target.path(), QStringLiteral("/api/v3/NextPublicHolidays/DE"));
    ASSERT_EQ(service.holidays().size(), 2);
    EXPECT_EQ(service.lastFetch(), clock);
    EXPECT_TRUE(service.hasNext());
    EXPECT_EQ(service.nextName(), QStringLiteral("Weihnachten"));
    const QVariantList rows = service.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value("name"), QStringLiteral("Christmas Day"));

    clock = clock.addSecs(HolidayService::throttleSeconds - 1);
    refresh();
    EXPECT_EQ(server.recorded().size(), 1);
    clock = clock.addSecs(1);
    refresh();
    EXPECT_EQ(server.recorded().size(), 2);

    // A failure later keeps the list and the time of the last good download.
    const QDateTime good = *service.lastFetch();
    answer = Answer{500, "<html>Internal Server Error</html>", "text/html"};
    clock = clock.addSecs(HolidayService::throttleSeconds);
    refresh();
    EXPECT_EQ(server.recorded().size(), 3);
    EXPECT_EQ(service.holidays().size(), 2);
    EXPECT_EQ(service.lastFetch(), good);
}

TEST_F(HolidayServiceWeb, FailuresAndEmptyLists)
{
    struct Case
    {
        Answer answer;
        const char *status;
    };
    const Case cases[] = {
        {{500, "<html>Internal Server Error</html>", "text/html"}, "Offline"},
        {{200, "not json"}, "Offline"},
        {{200, R"([{"date":"2026-12-25","localName":"A"}])"}, "Offline"},
        {{200, R"([{"date":"2026-12-25","localName":"A","name":"A","global":"yes"}])"}, "Offline"},
        {{404, twoHolidays}, "Offline"},
        {{200, "[]"}, "No holidays listed: Deutschland"},
        {{200, R"([{"date":"2026-12-25","localName":"A","name":"A","global":false}])"},
         "No holidays listed: Deutschland"},
    };
    for (const Case &c : cases) {
        answer = c.answer;
        clock = clock.addSecs(60);
        refresh();
        EXPECT_EQ(service.status(), QString::fromUtf8(c.status)) << c.answer.body.toStdString();
        EXPECT_FALSE(service.hasNext());
        EXPECT_EQ(service.lastFetch().has_value(), QByteArray(c.status).startsWith("No")) << c.answer.body.toStdString();
    }
    // An empty list does not hold back the next download.
    const qsizetype sent = server.recorded().size();
    refresh();
    EXPECT_EQ(server.recorded().size(), sent + 1);
}

TEST_F(HolidayServiceWeb, PanelRowsAndUnreadableDates)
{
    QByteArray body = "[";
    for (int i = 0; i < 12; ++i)
        body += QStringLiteral(R"(%1{"date":"2026-12-%2","localName":"H%3","name":"%4"})")
                    .arg(QLatin1String(i ? "," : ""))
                    .arg(20 + i % 9, 2, 10, QLatin1Char('0'))
                    .arg(i)
                    .arg(QLatin1String(i == 1 ? "H1" : "Other"))
                    .toUtf8();
    // A first date the tile cannot read shows the status instead.
    body.replace("2026-12-20", "20.12.2026");
    answer = Answer{200, body + "]"};
    refresh();
    // Dates repeat after nine; the repeats are dropped.
    EXPECT_EQ(service.holidays().size(), 9);
    EXPECT_FALSE(service.hasNext());
    EXPECT_EQ(service.status(), QStringLiteral("Loading…"));
    const QVariantList rows = service.rows();
    ASSERT_EQ(rows.size(), HolidayService::panelRows);
    EXPECT_EQ(rows[0].toMap().value("when"), QString());
    EXPECT_EQ(rows[1].toMap().value("when"), QStringLiteral("Tomorrow"));
    EXPECT_EQ(rows[1].toMap().value("name"), QString()); // same as its local name
    EXPECT_EQ(rows[2].toMap().value("name"), QStringLiteral("Other"));
}

} // namespace
