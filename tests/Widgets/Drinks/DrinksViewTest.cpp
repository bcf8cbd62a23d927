#include <gtest/gtest.h>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Bar/WidgetEnvironment.h"
#include "Widgets/Drinks/DrinkLog.h"

namespace {

QColor colorOf(QQuickItem *item)
{
    return item->property("color").value<QColor>();
}

// The tile and panel on the shared log: the plus button logs the last kind without opening
// the panel, the panel's kind buttons change that kind, and the limit turns the tile orange.
TEST(DrinksView, LoggingFromTileAndPanel)
{
    DrinkLog &log = DrinkLog::shared();
    log.setWeeklyLimit(2);
    while (log.today() > 0)
        log.removeLast();
    QuickFixture f;
    QQuickItem *tile = f.load("DrinksWidget { }");
    ASSERT_TRUE(tile);
    EXPECT_EQ(f.find("todayLine")->property("text").toString(), QStringLiteral("0 today"));
    EXPECT_EQ(f.find("weekLine")->property("text").toString(), QStringLiteral("0 of 2 this week"));
    EXPECT_EQ(colorOf(f.find("glass")), QColor("#FF2D55"));

    QQuickItem *plus = f.find("plus");
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, plus->mapToScene(QPointF(15, 15)).toPoint());
    f.settle();
    EXPECT_EQ(log.today(), 1);
    EXPECT_EQ(PopoverHost::shared().windowFor(tile), nullptr);

    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, tile->mapToScene(QPointF(10, 10)).toPoint());
    f.settle();
    QQuickWindow *popover = PopoverHost::shared().windowFor(tile);
    ASSERT_TRUE(popover);
    QQuickItem *panel = popover->contentItem()->childItems().value(0);
    QQuickItem *wine = QuickFixture::find(panel, QStringLiteral("kind1"));
    ASSERT_TRUE(wine);
    QTest::mouseClick(popover, Qt::LeftButton, {}, wine->mapToScene(QPointF(10, 10)).toPoint());
    f.settle();
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, plus->mapToScene(QPointF(15, 15)).toPoint());
    f.settle();
    ASSERT_EQ(log.today(), 3);
    EXPECT_EQ(log.entries().last().kind, DrinkLog::Kind::wine);
    EXPECT_EQ(log.entries()[log.entries().size() - 2].kind, DrinkLog::Kind::wine);
    EXPECT_EQ(log.plusHelp(), QStringLiteral("Log a drink (Wine)"));

    // Over the limit of 2: the glass and the week line turn orange.
    EXPECT_EQ(f.find("weekLine")->property("text").toString(), QStringLiteral("3 of 2 this week"));
    EXPECT_EQ(colorOf(f.find("glass")), QColor("#FF9500"));
    EXPECT_EQ(colorOf(f.find("weekLine")), QColor("#FF9500"));
    EXPECT_TRUE(QuickFixture::find(panel, QStringLiteral("undo"))->isEnabled());
    PopoverHost::shared().closeAll();
    f.settle();
    while (log.today() > 0)
        log.removeLast();
    log.setWeeklyLimit(7);
}

} // namespace
