#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Support/Endpoints.h"
#include "Widgets/Holidays/HolidayService.h"
#include "harness/ItemTexts.h"
#include "harness/LoopbackHttpServer.h"

namespace {

// The tile and its panel as the bar makes them, over the shared service, with the endpoint row
// on loopback. The served name looks like markup: it is shown as written, and the address it
// names is never asked for.
TEST(HolidayView, TileAndPanelShowTheServedHolidayAsWritten)
{
    const QDate soon = QDate::currentDate().addDays(1);
    QList<QByteArray> asked;
    QString name;
    LoopbackHttpServer server(LoopbackHttpServer::RequestResponder([&](const LoopbackHttpServer::Request &request) {
        asked.append(request.target.path().toUtf8());
        const QJsonObject holiday{{"date", soon.toString(Qt::ISODate)}, {"localName", name}, {"name", "Holiday"}, {"global", true}};
        return LoopbackHttpServer::Answer{200, QJsonDocument(QJsonArray{holiday}).toJson()};
    }));
    name = QStringLiteral(R"(<img src="http://127.0.0.1:%1/pixel.png"><b>Later</b>nen)").arg(server.url().port());
    Endpoints::setOverride(Endpoints::publicHolidays, server.url());
    // A service of the test's own: the shared one keeps the last answer for hours.
    HolidayService holidays({});
    HolidayService::setShared(&holidays);
    QuickFixture f;
    QQuickItem *root = f.load("HolidayWidget { }");
    ASSERT_TRUE(root);
    ASSERT_TRUE(QuickFixture::waitFor([&] { return f.find("name")->isVisible(); }, 5000));
    QQuickItem *shown = f.find("name");
    EXPECT_EQ(shown->property("text").toString(), name);
    EXPECT_EQ(f.find("when")->property("text").toString(), QStringLiteral("Tomorrow"));
    EXPECT_FALSE(f.find("status")->isVisible());
    // Laid out as the characters themselves in the tile's bold font, not as an image and a word.
    const QFontMetricsF metrics(shown->property("font").value<QFont>());
    EXPECT_NEAR(shown->implicitWidth(), metrics.horizontalAdvance(name), 2);

    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, root->mapToScene({10, 10}).toPoint());
    QQuickWindow *panel = PopoverHost::shared().windowFor(root);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(QuickFixture::waitFor([&] { return itemTexts(panel->contentItem()).contains(name); }, 5000));
    PopoverHost::shared().closeAll();

    f.settle(300);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_FALSE(asked.contains("/pixel.png"));
    Endpoints::setOverride(Endpoints::publicHolidays, {});
}

} // namespace
