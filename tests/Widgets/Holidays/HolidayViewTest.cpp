#include <gtest/gtest.h>

#include "Dock/BarViewFixture.h"
#include "Support/Endpoints.h"
#include "Widgets/Holidays/HolidayService.h"
#include "harness/LoopbackHttpServer.h"

namespace {

// The tile as the bar makes it, over the shared service, with the endpoint row on loopback.
TEST(HolidayView, TileShowsTheServedHoliday)
{
    const QDate soon = QDate::currentDate().addDays(1);
    LoopbackHttpServer server(LoopbackHttpServer::RequestResponder([&](const LoopbackHttpServer::Request &) {
        return LoopbackHttpServer::Answer{
            200, QStringLiteral(R"([{"date":"%1","localName":"Feiertag","name":"Holiday","global":true}])")
                     .arg(soon.toString(Qt::ISODate))
                     .toUtf8()};
    }));
    Endpoints::setOverride(Endpoints::publicHolidays, server.url());
    QuickFixture f;
    ASSERT_TRUE(f.load("HolidayWidget { }"));
    ASSERT_TRUE(QuickFixture::waitFor([&] { return f.find("name")->isVisible(); }, 5000));
    EXPECT_EQ(f.find("name")->property("text").toString(), QStringLiteral("Feiertag"));
    EXPECT_EQ(f.find("when")->property("text").toString(), QStringLiteral("Tomorrow"));
    EXPECT_FALSE(f.find("status")->isVisible());
    EXPECT_EQ(server.recorded().size(), 1);
    Endpoints::setOverride(Endpoints::publicHolidays, {});
}

} // namespace
