/*
 * Checks the table that maps a widget kind to a QML component and its arguments, and then the
 * WidgetView item that shows the result. The first two tests read the table alone. The later ones
 * build a WidgetView through ViewFixture, which holds an engine and the view, and change its kind
 * property to see which child item appears, with what type and size.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

#include "Bar/WidgetDispatch.h"
#include "Support/QmlSupport.h"
#include "WidgetKind.h"

namespace {

TEST(WidgetDispatch, TableHasEveryKindOnceInDeclarationOrder)
{
    const QList<WidgetViewEntry> &table = WidgetDispatch::table();
    const QList<WidgetKind> kinds = allCases<WidgetKind>();
    // Equal sizes must be settled first, since the loop uses one index for both lists.
    ASSERT_EQ(table.size(), kinds.size());
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(table.at(i).kind, kinds.at(i)) << i;
        // Comparing addresses proves that entry() hands out the table's own row and not a copy, so
        // table() has to return the same list at each call.
        EXPECT_EQ(&WidgetDispatch::entry(kinds.at(i)), &table.at(i));
        // Only a retired kind builds nothing.
        EXPECT_EQ(table.at(i).component.isEmpty(), WidgetKinds::isRetired(kinds.at(i)))
            << rawValue(kinds.at(i)).toStdString();
    }
}

TEST(WidgetDispatch, KindsSharingAViewDifferInTheirArguments)
{
    struct Case
    {
        WidgetKind kind;
        const char *component;
        QVariantMap arguments;
    };
    const QVariant yes(true), no(false);
    // Pages in the arguments count from zero, so stocksPage4 carries page 3 and projectsPage6
    // carries page 5.
    const Case cases[] = {
        {WidgetKind::clock, "ClockWidget", {}},
        {WidgetKind::stocks, "StocksWidget", {{"compact", no}, {"page", 0}}},
        {WidgetKind::stocksPage2, "StocksWidget", {{"compact", no}, {"page", 1}}},
        {WidgetKind::stocksPage4, "StocksWidget", {{"compact", no}, {"page", 3}}},
        // The compact view has no page at all.
        {WidgetKind::stocksCompact, "StocksWidget", {{"compact", yes}}},
        {WidgetKind::projects, "ProjectsWidget", {{"page", 0}}},
        {WidgetKind::projectsPage6, "ProjectsWidget", {{"page", 5}}},
        {WidgetKind::calendar, "CalendarWidget", {{"showsDate", yes}}},
        {WidgetKind::events, "CalendarWidget", {{"showsDate", no}}},
        {WidgetKind::agendaList, "AgendaWidget", {{"showsDate", no}}},
        {WidgetKind::analogClockLight, "AnalogClockWidget", {{"dark", no}, {"showsDate", yes}}},
        {WidgetKind::analogClockDark, "AnalogClockWidget", {{"dark", yes}, {"showsDate", yes}}},
        {WidgetKind::analogClockLightSmall, "AnalogClockWidget", {{"dark", no}, {"showsDate", no}}},
        {WidgetKind::analogClockDarkSmall, "AnalogClockWidget", {{"dark", yes}, {"showsDate", no}}},
        {WidgetKind::monthProgress, "DotProgressWidget", {{"period", "month"}}},
        {WidgetKind::sunriseSunset, "SunWidget", {{"mode", "adaptive"}}},
        {WidgetKind::night, "SunWidget", {{"mode", "night"}}},
        {WidgetKind::ramChart, "StatChartWidget", {{"stat", "memory"}}},
        {WidgetKind::upload, "SpeedWidget", {{"direction", "upload"}}},
        {WidgetKind::amazon, "", {}},
    };
    for (const Case &c : cases) {
        const WidgetViewEntry &e = WidgetDispatch::entry(c.kind);
        EXPECT_EQ(e.component, QString::fromLatin1(c.component)) << rawValue(c.kind).toStdString();
        // The maps are compared whole: an argument too many fails just like a missing or different
        // one.
        EXPECT_EQ(e.arguments, c.arguments) << rawValue(c.kind).toStdString();
    }
}

// Builds `WidgetView { kind: ... }` the way the bar does.
struct ViewFixture
{
    // Declared before the view so that it is destroyed after it, as members go in reverse order
    // and the view's bindings need their engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> view;

    explicit ViewFixture(const QString &kind)
    {
        setUpQmlEngine(engine);
        QQmlComponent c(&engine);
        // The text is compiled from memory; the URL serves as the base for relative names and
        // shows up in error messages.
        c.setData(QStringLiteral("import Tamsel\nWidgetView { kind: \"%1\" }").arg(kind).toUtf8(),
                  QUrl(QStringLiteral("qrc:/test/View.qml")));
        view.reset(qobject_cast<QQuickItem *>(c.create()));
        // A constructor cannot use a fatal assertion, so a failed build is only recorded here and
        // view stays null. item() and typeName() both allow for that.
        EXPECT_TRUE(view) << c.errorString().toStdString();
    }
    QQuickItem *item() const { return view ? view->property("item").value<QQuickItem *>() : nullptr; }
    QString typeName() const
    {
        // The class name of a type written in QML carries a generated suffix, as in
        // ClockWidget_QMLTYPE_12. Keeping the part before the first underscore leaves ClockWidget.
        return item() ? QString::fromLatin1(item()->metaObject()->className()).section(QLatin1Char('_'), 0, 0)
                      : QString();
    }
};

TEST(WidgetView, BuildsTheViewOfItsRowWithItsArguments)
{
    ViewFixture clock(QStringLiteral("clock"));
    EXPECT_EQ(clock.typeName(), QStringLiteral("ClockWidget"));
    EXPECT_GT(clock.view->implicitWidth(), 0);
    EXPECT_EQ(clock.view->implicitHeight(), 64);

    ViewFixture small(QStringLiteral("analogClockDarkSmall"));
    ASSERT_EQ(small.typeName(), QStringLiteral("AnalogClockWidget"));
    EXPECT_TRUE(small.item()->property("dark").toBool());
    EXPECT_FALSE(small.item()->property("showsDate").toBool());
}

TEST(WidgetView, RetiredAndUnknownKindsBuildNothing)
{
    for (const char *kind : {"amazon", "noSuchKind", ""}) {
        ViewFixture f(QString::fromLatin1(kind));
        // The WidgetView itself must still be created; only the item inside it is absent, and its
        // size falls to zero so that it takes no room.
        ASSERT_TRUE(f.view);
        EXPECT_EQ(f.item(), nullptr) << kind;
        EXPECT_EQ(f.view->implicitWidth(), 0) << kind;
        EXPECT_EQ(f.view->implicitHeight(), 0) << kind;
    }
}

TEST(WidgetView, SwitchingKindReplacesTheView)
{
    ViewFixture f(QStringLiteral("clock"));
    // Kept only to be compared with the new item, and not to be used once the kind has changed.
    QObject *first = f.item();
    f.view->setProperty("kind", QStringLiteral("date"));
    EXPECT_NE(f.item(), first);
    EXPECT_EQ(f.typeName(), QStringLiteral("DateWidget"));
}

// Every kind still offered names a view of the module (a misspelt one would fall back to the
// placeholder), and that view loads without errors.
TEST(WidgetView, EveryKindLoads)
{
    // One view serves the whole loop, so each kind is loaded by replacing the one before it.
    ViewFixture f(QString{});
    for (WidgetKind kind : allCases<WidgetKind>()) {
        if (WidgetKinds::isRetired(kind))
            continue;
        const QString raw = rawValue(kind);
        f.view->setProperty("kind", raw);
        ASSERT_NE(f.item(), nullptr) << raw.toStdString();
        EXPECT_GT(f.view->implicitWidth(), 0) << raw.toStdString();
        EXPECT_TRUE(WidgetDispatch::isAvailable(kind)) << raw.toStdString();
        // A placeholder would also be a non-null item, so it is the type name that shows the right
        // view was built.
        EXPECT_EQ(f.typeName(), WidgetKinds::component(kind)) << raw.toStdString();
    }
}

} // namespace
