/*
 * Tests which widget kinds the gallery offers, how a search and a category narrow them, and how
 * the result is split into sections. The static functions do the work: filtered() picks kinds and
 * sections() groups them by category and pads the last row. A WidgetGalleryFilter object keeps a
 * query, a category and a column count and signals when its list of kinds changes. Many
 * expectations are computed from the kind table or from filtered() itself, with a few named kinds
 * as fixed points.
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Settings/WidgetGalleryFilter.h"
#include "WidgetKind.h"

using K = WidgetKind;
using C = WidgetCategory;

// The catalogue is the kind table's: every row but retired kinds and extra pages, in table
// order, each under its row's category with its row's title.
TEST(WidgetGalleryFilter, OffersTheTablesKindsWithoutRetiredKindsOrExtraPages)
{
    const QList<K> offered = WidgetGalleryFilter::offeredKinds();
    // Named outright, so the rule is also checked apart from the table walk below.
    for (K hidden : {K::amazon, K::stocksPage2, K::stocksPage4, K::projectsPage2, K::projectsPage6})
        EXPECT_FALSE(offered.contains(hidden)) << rawValue(hidden).toStdString();

    // The same rule worked out from the table: a row is left out when it is retired, or when it
    // belongs to another kind and its page number is above 0.
    QList<K> expected;
    for (const WidgetKinds::Descriptor &row : WidgetKinds::all())
        if (!row.retired && !(row.pageOf && row.page > 0))
            expected.append(row.kind);
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(WidgetGalleryFilter::catalogueCount(), expected.size());

    QList<K> listed;
    // The entries are nested for QML: a list of sections, each a map with a `cells` list whose
    // maps name one kind.
    for (const QVariant &section : WidgetGalleryFilter::catalogueEntries()) {
        const QVariantMap s = section.toMap();
        const auto category = fromRawValue<C>(s.value("category").toString());
        // Must stop here on an unknown name, because the optional is dereferenced below.
        ASSERT_TRUE(category);
        EXPECT_EQ(s.value("title").toString(), WidgetKinds::title(*category));
        for (const QVariant &cell : s.value("cells").toList()) {
            const auto kind = fromRawValue<K>(cell.toMap().value("kind").toString());
            ASSERT_TRUE(kind);
            EXPECT_EQ(WidgetKinds::descriptor(*kind).category, *category);
            EXPECT_EQ(cell.toMap().value("title").toString(), WidgetKinds::title(*kind));
            listed.append(*kind);
        }
    }
    // The entries are grouped by category while `expected` is in table order. Sorting by enum
    // value makes them comparable, which holds as long as the table follows the enum's order.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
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
        std::optional<C> wholeCategory;  // the result is that whole category
    };
    const QList<Case> cases = {
        // A category's title finds its whole category.
        {QStringLiteral("weather"), {}, {K::wind, K::moonPhase, K::uvIndex}, {K::clock}, -1, C::weather},
        {QStringLiteral("Tools"), {}, {K::qrCode, K::apps, K::devTools}, {K::amazon}, -1, C::tools},
        {QStringLiteral("CLOCK"), {}, {K::clock, K::flipClock, K::worldClock, K::countdown}, {K::weather}, -1, C::clocks},
        // Used as typed, not trimmed: the space is part of the text.
        {QStringLiteral(" clock"), {}, {K::flipClock}, {K::clock}, -1},
        {QStringLiteral(" "), {}, {K::qrCode, K::apps, K::shelf, K::flipClock}, {K::clock, K::weather}, -1},
        {QStringLiteral("clock"), C::calendar, {}, {K::clock}, 0},
        {QStringLiteral("flip"), C::clocks, {K::flipClock}, {}, 1},
        {QStringLiteral("zzz"), {}, {}, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        // Query and category must both match, so "clock" within calendar finds nothing. A leading
        // space counts: " clock" finds flipClock but not clock, which has no space before the
        // word.
        const QList<K> kinds = WidgetGalleryFilter::filtered(c.query, c.category);
        for (K k : c.mustHave)
            EXPECT_TRUE(kinds.contains(k)) << rawValue(k).toStdString();
        for (K k : c.mustNotHave)
            EXPECT_FALSE(kinds.contains(k)) << rawValue(k).toStdString();
        if (c.size >= 0) {
            EXPECT_EQ(kinds.size(), c.size);
        }
        if (c.wholeCategory) {
            // Compares the whole list, order included, with what an empty query gives for that
            // category.
            EXPECT_EQ(kinds, WidgetGalleryFilter::filtered(QString(), c.wholeCategory));
        }
    }
    // Every kind of the tools category has a space in "Tools & Files".
    for (K k : WidgetGalleryFilter::filtered(QString(), C::tools))
        EXPECT_TRUE(WidgetGalleryFilter::filtered(QStringLiteral(" "), {}).contains(k));
}

TEST(WidgetGalleryFilter, SectionsFollowCategoryOrderAndPadTheLastRow)
{
    const QList<K> seven = {K::apps, K::downloads, K::shelf, K::colorPicker, K::clipboard, K::screenshot, K::ascii};
    // Fillers are the empty cells that complete the last row. Seven kinds in 3 columns leave one
    // in the last row, so 2 fillers; in 2 columns, 1; in 7 columns the row is full; with one
    // column no row is ever short.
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
    // A new filter has no query and no category, so it shows everything on offer.
    EXPECT_EQ(filter.kinds(), WidgetGalleryFilter::offeredKinds());
    EXPECT_EQ(filter.sectionEntries().size(), 8);

    const QList<K> media = WidgetGalleryFilter::filtered(QString(), C::media);
    // Makes sure the category isn't empty, or the comparison below would prove little.
    ASSERT_TRUE(media.contains(K::nowPlaying));
    filter.setCategoryRaw(QStringLiteral("media"));
    EXPECT_EQ(filter.kinds(), media);
    EXPECT_EQ(results.count(), 1);
    // The query matches the title of the chosen category, ignoring case, so every kind stays and
    // no signal is sent.
    filter.setQuery(QStringLiteral("Media"));  // the same kinds
    EXPECT_EQ(results.count(), 1);

    filter.setQuery(QStringLiteral("nothing like it"));
    EXPECT_TRUE(filter.kinds().isEmpty());
    EXPECT_TRUE(filter.sectionEntries().isEmpty());
    // A category without a match has no entry at all, not one with a count of 0.
    EXPECT_TRUE(filter.sectionState().isEmpty());

    filter.setQuery(QString());
    // An unknown category is stored as none rather than kept, which widens the list to all
    // categories.
    filter.setCategoryRaw(QStringLiteral("noSuchCategory"));  // all categories
    EXPECT_TRUE(filter.categoryRaw().isEmpty());
    filter.setColumns(2);
    const QVariantMap state = filter.sectionState();
    for (C category : allCases<C>()) {
        const auto shown = WidgetGalleryFilter::filtered(QString(), category).size();
        // A category missing from the state reads as an empty map, so its count is 0 and must
        // equal what filtered() finds.
        const QVariantMap section = state.value(rawValue(category)).toMap();
        EXPECT_EQ(section.value("shown").toInt(), shown) << rawValue(category).toStdString();
        // With two columns an odd count leaves exactly one free cell, so the remainder is the
        // number of fillers; this shortcut fits no wider grid.
        EXPECT_EQ(section.value("fillers").toInt(), shown % 2) << rawValue(category).toStdString();
    }
}
