#include <gtest/gtest.h>

#include "SettingEnums.h"
#include "WidgetKind.h"

TEST(WidgetKind, RawValuesAreExactCaseNames)
{
    EXPECT_EQ(fromRawValue<WidgetKind>(QStringLiteral("clock")), WidgetKind::clock);
    for (const char *bad : {"Clock", "", "Tamsel::WidgetKind::clock", " clock", "clock "})
        EXPECT_EQ(fromRawValue<WidgetKind>(QString::fromLatin1(bad)), std::nullopt) << bad;
    EXPECT_EQ(rawValue(WidgetKind::analogClockLightSmall), QStringLiteral("analogClockLightSmall"));
    EXPECT_EQ(fromRawValue<DeliverySource>(QStringLiteral("seventeenTrack")), DeliverySource::seventeenTrack);
}

TEST(WidgetKind, CatalogueHas94KindsInDeclarationOrder)
{
    const auto all = allCases<WidgetKind>();
    ASSERT_EQ(all.size(), WidgetKinds::count);
    EXPECT_EQ(all.first(), WidgetKind::clock);
    EXPECT_EQ(all[1], WidgetKind::worldClock);
    EXPECT_EQ(all[2], WidgetKind::weather);
    EXPECT_EQ(all[18], WidgetKind::amazon);
    EXPECT_EQ(all[92], WidgetKind::drinks);
    EXPECT_EQ(all.last(), WidgetKind::vpn);
    for (int i = 0; i < all.size(); ++i) {
        EXPECT_EQ(int(all[i]), i);
        EXPECT_FALSE(WidgetKinds::title(all[i]).isEmpty());
        EXPECT_FALSE(WidgetKinds::symbol(all[i]).isEmpty());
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
    }
    EXPECT_EQ(WidgetKinds::title(WidgetCategory::tools), QStringLiteral("Tools & Files"));
}

TEST(SettingEnums, PlacementTraits)
{
    for (DockPlacement p : allCases<DockPlacement>()) {
        EXPECT_EQ(SettingEnums::isVertical(p), p == DockPlacement::left || p == DockPlacement::right);
        EXPECT_EQ(SettingEnums::isFreelyMovable(p), p == DockPlacement::free || p == DockPlacement::freeform);
    }
    EXPECT_EQ(allCases<DockPlacement>().size(), 7);
    EXPECT_EQ(SettingEnums::title(CryptoRanking::mostTraded), QStringLiteral("Most traded on Crypto.com"));
}
