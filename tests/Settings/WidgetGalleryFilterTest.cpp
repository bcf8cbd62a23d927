#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Settings/WidgetGalleryFilter.h"
#include "WidgetKind.h"

using K = WidgetKind;
using C = WidgetCategory;

TEST(WidgetGalleryFilter, OffersEightyFiveKindsWithoutRetiredKindOrExtraPages)
{
    const QList<K> offered = WidgetGalleryFilter::offeredKinds();
    EXPECT_EQ(offered.size(), 85);
    EXPECT_EQ(WidgetGalleryFilter::catalogueCount(), 85);
    for (K hidden : {K::amazon, K::stocksPage2, K::stocksPage4, K::projectsPage2, K::projectsPage6})
        EXPECT_FALSE(offered.contains(hidden)) << rawValue(hidden).toStdString();
    EXPECT_TRUE(offered.contains(K::stocks));
    EXPECT_TRUE(offered.contains(K::projects));
    // Declaration order.
    EXPECT_EQ(offered.first(), K::clock);
    EXPECT_EQ(offered.last(), K::vpn);

    const QList<std::pair<C, int>> perCategory = {{C::clocks, 13}, {C::calendar, 10}, {C::productivity, 13},
                                                  {C::weather, 8},  {C::markets, 4},   {C::system, 18},
                                                  {C::media, 3},    {C::tools, 16}};
    for (auto [category, count] : perCategory) {
        const QList<K> kinds = WidgetGalleryFilter::filtered(QString(), category);
        EXPECT_EQ(kinds.size(), count) << rawValue(category).toStdString();
        for (K k : kinds)
            EXPECT_EQ(WidgetKinds::category(k), category);
    }
}

TEST(WidgetGalleryFilter, SearchMatchesTitlesAndCategoryTitles)
{
    struct Case
    {
        QString query;
        std::optional<C> category;
        QList<K> mustHave;
        QList<K> mustNotHave;
        int size;  // -1: not checked
    };
    const QList<Case> cases = {
        // A category's title finds its whole category.
        {QStringLiteral("weather"), {}, {K::wind, K::moonPhase, K::uvIndex}, {K::clock}, 8},
        {QStringLiteral("Tools"), {}, {K::qrCode, K::apps, K::devTools}, {K::amazon}, 16},
        {QStringLiteral("CLOCK"), {}, {K::clock, K::flipClock, K::worldClock, K::countdown}, {K::weather}, 13},
        // Used as typed, not trimmed: the space is part of the text.
        {QStringLiteral(" clock"), {}, {K::flipClock}, {K::clock}, -1},
        {QStringLiteral(" "), {}, {K::qrCode, K::apps, K::shelf, K::flipClock}, {K::clock, K::weather}, -1},
        {QStringLiteral("clock"), C::calendar, {}, {K::clock}, 0},
        {QStringLiteral("flip"), C::clocks, {K::flipClock}, {}, 1},
        {QStringLiteral("zzz"), {}, {}, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const QList<K> kinds = WidgetGalleryFilter::filtered(c.query, c.category);
        for (K k : c.mustHave)
            EXPECT_TRUE(kinds.contains(k)) << rawValue(k).toStdString();
        for (K k : c.mustNotHave)
            EXPECT_FALSE(kinds.contains(k)) << rawValue(k).toStdString();
        if (c.size >= 0) {
            EXPECT_EQ(kinds.size(), c.size);
        }
    }
    // Every kind of the tools category has a space in "Tools & Files".
    for (K k : WidgetGalleryFilter::filtered(QString(), C::tools))
        EXPECT_TRUE(WidgetGalleryFilter::filtered(QStringLiteral(" "), {}).contains(k));
}

TEST(WidgetGalleryFilter, SectionsFollowCategoryOrderAndPadTheLastRow)
{
    const QList<K> seven = {K::apps, K::downloads, K::shelf, K::colorPicker, K::clipboard, K::screenshot, K::ascii};
    for (auto [columns, fillers] : {std::pair{3, 2}, std::pair{2, 1}, std::pair{7, 0}, std::pair{1, 0}}) {
        const auto sections = WidgetGalleryFilter::sections(seven, columns);
        ASSERT_EQ(sections.size(), 1);
        EXPECT_EQ(sections[0].category, C::tools);
        EXPECT_EQ(sections[0].kinds, seven);
        EXPECT_EQ(sections[0].fillers, fillers) << columns << " columns";
    }

    // Sections come in category order whatever the order of the kinds; empty ones are left out.
    const auto mixed = WidgetGalleryFilter::sections({K::vpn, K::clock, K::nowPlaying}, 3);
    ASSERT_EQ(mixed.size(), 3);
    EXPECT_EQ(mixed[0].category, C::clocks);
    EXPECT_EQ(mixed[1].category, C::system);
    EXPECT_EQ(mixed[2].category, C::media);
}

TEST(WidgetGalleryFilter, PropertiesRecomputeOnlyWhenTheResultChanges)
{
    WidgetGalleryFilter filter;
    QSignalSpy results(&filter, &WidgetGalleryFilter::resultsChanged);
    EXPECT_EQ(filter.kinds().size(), 85);
    EXPECT_EQ(filter.sectionEntries().size(), 8);

    filter.setCategoryRaw(QStringLiteral("media"));
    EXPECT_EQ(filter.kindNames(), (QStringList{"nowPlaying", "photos", "voiceMemo"}));
    EXPECT_EQ(results.count(), 1);
    filter.setQuery(QStringLiteral("Media"));  // same three
    EXPECT_EQ(results.count(), 1);

    filter.setQuery(QStringLiteral("nothing like it"));
    EXPECT_TRUE(filter.kinds().isEmpty());
    EXPECT_TRUE(filter.sectionEntries().isEmpty());
    EXPECT_TRUE(filter.sectionState().isEmpty());

    filter.setQuery(QString());
    filter.setCategoryRaw(QStringLiteral("noSuchCategory"));  // all categories
    EXPECT_TRUE(filter.categoryRaw().isEmpty());
    filter.setColumns(2);
    const QVariantMap state = filter.sectionState();
    EXPECT_EQ(state.value("media").toMap().value("shown").toInt(), 3);
    EXPECT_EQ(state.value("media").toMap().value("fillers").toInt(), 1);
    EXPECT_EQ(state.value("clocks").toMap().value("fillers").toInt(), 1);
    EXPECT_EQ(state.value("system").toMap().value("fillers").toInt(), 0);
}
