#include <gtest/gtest.h>

#include <QSet>


#include "SettingEnums.h"
#include "WidgetKind.h"
#include "Platform/SystemFiles.h"
#include "Widgets/Deliveries/DeliverySource.h"
#include "Widgets/Markets/CryptoRanking.h"
#include "Widgets/System/NetworkMonitor.h"
#include "Widgets/System/SystemMonitor.h"
#include "harness/FreshPreferences.h"

TEST(WidgetKind, RawValuesAreExactCaseNames)
{
    EXPECT_EQ(fromRawValue<WidgetKind>(QStringLiteral("clock")), WidgetKind::clock);
    for (const char *bad : {"Clock", "", "Tamsel::WidgetKind::clock", " clock", "clock "})
        EXPECT_EQ(fromRawValue<WidgetKind>(QString::fromLatin1(bad)), std::nullopt) << bad;
    EXPECT_EQ(rawValue(WidgetKind::analogClockLightSmall), QStringLiteral("analogClockLightSmall"));
    EXPECT_EQ(fromRawValue<DeliverySource>(QStringLiteral("seventeenTrack")), DeliverySource::seventeenTrack);
}

// The table and the enum that moc sees describe the same kinds, and every row is complete.
TEST(WidgetKind, TableHasOneCompleteRowPerKind)
{
    const auto rows = WidgetKinds::all();
    const QList<WidgetKind> cases = allCases<WidgetKind>();
    ASSERT_EQ(qsizetype(rows.size()), cases.size());
    QSet<QString> ids;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const WidgetKinds::Descriptor &d = rows[std::size_t(i)];
        const std::string id = rawValue(d.kind).toStdString();
        EXPECT_EQ(d.kind, cases.at(i)) << id;
        EXPECT_FALSE(ids.contains(rawValue(d.kind))) << id;
        ids.insert(rawValue(d.kind));
        EXPECT_EQ(fromRawValue<WidgetKind>(rawValue(d.kind)), d.kind) << id;
        EXPECT_FALSE(WidgetKinds::title(d.kind).isEmpty()) << id;
        EXPECT_FALSE(WidgetKinds::symbol(d.kind).isEmpty()) << id;
        EXPECT_FALSE(rawValue(d.category).isEmpty()) << id;
        // A kind still offered has a view; a retired one has none and needs no service.
        EXPECT_EQ(WidgetKinds::component(d.kind).isEmpty(), d.retired) << id;
        if (d.retired)
            EXPECT_EQ(d.services, (std::array<std::optional<ServiceKey>, 2>{})) << id;
        if (d.services[1])
            EXPECT_TRUE(d.services[0] && d.services[0] != d.services[1]) << id;
        // Pages number from 0 on the list's first kind, without gaps.
        if (d.pageOf) {
            const QList<WidgetKind> pages = WidgetKinds::pagesOf(*d.pageOf);
            ASSERT_GT(pages.size(), d.page) << id;
            EXPECT_EQ(pages.at(d.page), d.kind) << id;
            EXPECT_EQ(pages.first(), *d.pageOf) << id;
        }
    }
}

TEST(WidgetKind, TraitsFromTheCatalogue)
{
    struct Row { WidgetKind kind; WidgetCategory category; std::optional<int> stock, project; const char *title; };
    const Row rows[] = {
        {WidgetKind::converter, WidgetCategory::markets, {}, {}, "Converter"},
        {WidgetKind::amazon, WidgetCategory::tools, {}, {}, "Amazon Deliveries"},
        {WidgetKind::holidays, WidgetCategory::calendar, {}, {}, "Next Holiday"},
        {WidgetKind::vpn, WidgetCategory::system, {}, {}, "VPN"},
        {WidgetKind::airpods, WidgetCategory::system, {}, {}, "AirPods"},
        {WidgetKind::stocks, WidgetCategory::markets, 0, {}, "Stocks"},
        {WidgetKind::stocksPage4, WidgetCategory::markets, 3, {}, "Stocks 4"},
        {WidgetKind::stocksCompact, WidgetCategory::markets, {}, {}, "Stocks (Compact)"},
        {WidgetKind::projectsPage6, WidgetCategory::productivity, {}, 5, "Project 6"},
        {WidgetKind::clock, WidgetCategory::clocks, {}, {}, "Clock"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(WidgetKinds::category(r.kind), r.category) << r.title;
        EXPECT_EQ(WidgetKinds::stockPage(r.kind), r.stock) << r.title;
        EXPECT_EQ(WidgetKinds::projectPage(r.kind), r.project) << r.title;
        EXPECT_EQ(WidgetKinds::title(r.kind), QString::fromUtf8(r.title));
        EXPECT_EQ(WidgetKinds::isRetired(r.kind), r.kind == WidgetKind::amazon) << r.title;
    }
    EXPECT_EQ(WidgetKinds::title(WidgetCategory::tools), QStringLiteral("Tools & Files"));
}

// A service runs while a kind whose row needs it is on the bar, and stops when the last one
// leaves: the system stats for four kinds, the network speed for four, the network chart
// needing both.
TEST(WidgetKind, ServicesStartAndStopWithTheKindsThatNeedThem)
{
    using K = WidgetKind;
    FreshPreferences prefs;
    prefs->setEnabledWidgets({});
    SystemMonitor stats(std::make_unique<SystemFiles>(), &*prefs);
    NetworkMonitor speed(std::make_unique<SystemFiles>(), &*prefs);
    speed.start(); // as its tile does
    const struct
    {
        QList<K> onBar;
        bool stats, speed;
    } steps[] = {
        {{K::clock}, false, false},
        {{K::cpuChart}, true, false},
        {{K::system, K::ramChart}, true, false},
        {{K::networkChart}, true, true},
        {{K::upload, K::download}, false, true},
        {{K::weather}, false, false},
    };
    for (const auto &step : steps) {
        prefs->setEnabledWidgets(step.onBar);
        EXPECT_EQ(stats.isRunning(), step.stats) << rawValue(step.onBar.first()).toStdString();
        EXPECT_EQ(speed.isRunning(), step.speed) << rawValue(step.onBar.first()).toStdString();
    }
    // Every page of a paged list reads the service of its first page.
    for (WidgetKind first : WidgetKinds::pagedLists())
        for (WidgetKind page : WidgetKinds::pagesOf(first))
            EXPECT_EQ(WidgetKinds::descriptor(page).services, WidgetKinds::descriptor(first).services)
                << rawValue(page).toStdString();
}

TEST(SettingEnums, PlacementTraits)
{
    for (DockPlacement p : allCases<DockPlacement>()) {
        EXPECT_EQ(SettingEnums::isVertical(p), p == DockPlacement::left || p == DockPlacement::right);
        EXPECT_EQ(SettingEnums::isFreelyMovable(p), p == DockPlacement::free || p == DockPlacement::freeform);
    }
    EXPECT_EQ(allCases<DockPlacement>().size(), 7);
    EXPECT_EQ(MarketsEnums::title(CryptoRanking::mostTraded), QStringLiteral("Most traded on Crypto.com"));
}
