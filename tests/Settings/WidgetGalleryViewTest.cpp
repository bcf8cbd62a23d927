/*
 * Drives the widget gallery through its real window and as a bare QML component, and compares what
 * it shows with the shared preferences, edit mode state and gallery filter. The helpers walk the
 * visual tree by objectName, read properties and send real mouse clicks to the centre of an item.
 * The controllers, WidgetEditing and Preferences are process-wide, so what one test leaves behind
 * is seen by the next. The first test expects no window to exist yet, which is why the tests that
 * open the gallery window end with releaseWindow().
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Preferences.h"
#include "Settings/SettingsWindowController.h"
#include "Settings/WidgetEditing.h"
#include "Settings/WidgetGalleryController.h"
#include "Settings/WidgetGalleryFilter.h"
#include "Support/QmlSupport.h"
#include "Settings/SettingsWindowScope.h"

using K = WidgetKind;

namespace {

// Through the visual tree, where delegates of repeaters live.
void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    out.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, out);
}

// Lists the root first and each parent before its children. The root must not be null, because
// collect() dereferences it without a check.
QList<QQuickItem *> allItems(QQuickItem *root)
{
    QList<QQuickItem *> items;
    collect(root, items);
    return items;
}

// The first match in that order wins, the root included. Visibility is ignored, so the tests can
// fetch a hidden item and then check that it is hidden.
QQuickItem *find(QQuickItem *root, const QString &name)
{
    for (QQuickItem *item : allItems(root))
        if (item->objectName() == name)
            return item;
    return nullptr;
}

// A null item gives "<missing>", so a failed find() shows up as a readable mismatch instead of a
// crash. An item without a text property gives an empty string.
QString text(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

// Mouse events take window coordinates, so the item's centre is mapped to the scene first: a 100
// by 60 item at (20, 30) is clicked at (70, 60).
void click(QQuickWindow *window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

TEST(WidgetGallery, WindowIsMadeOnceKeptWhenClosedAndDrivesEditMode)
{
    WidgetGalleryController &controller = WidgetGalleryController::shared();
    WidgetEditing &editing = WidgetEditing::shared();
    // Holds only while no earlier test in the process has left a window behind.
    EXPECT_EQ(controller.window(), nullptr);

    controller.show();
    QQuickView *window = controller.window();
    ASSERT_NE(window, nullptr);
    // The root object is null when the QML failed to load. value(0) yields an empty error rather
    // than reading past the end when there is none.
    ASSERT_NE(window->rootObject(), nullptr) << window->errors().value(0).toString().toStdString();
    EXPECT_EQ(window->size(), QSize(900, 660));
    EXPECT_EQ(window->minimumSize(), QSize(640, 460));
    EXPECT_EQ(window->title(), QStringLiteral("Add Widgets"));
    EXPECT_TRUE(editing.galleryWindowOpen());
    EXPECT_TRUE(editing.editMode());

    // Moved off its initial place, so the position check after the second show() means something.
    window->setPosition(40, 50);
    window->close();
    EXPECT_FALSE(editing.galleryWindowOpen());
    EXPECT_FALSE(editing.editMode());

    controller.show();
    // The same pointer shows that closing hid the window and did not destroy it.
    EXPECT_EQ(controller.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->position(), QPoint(40, 50));
    EXPECT_TRUE(editing.galleryWindowOpen());

    // The settings window's page keeps edit mode on after the gallery closes.
    editing.setSettingsShowsGallery(true);
    window->close();
    EXPECT_TRUE(editing.editMode());
    // The flag lives in the shared object and would keep edit mode on for later tests.
    editing.setSettingsShowsGallery(false);
    controller.releaseWindow();
}

TEST(WidgetGallery, ClickingACellAddsAndRemovesTheKind)
{
    Preferences &prefs = Preferences::shared();
    // The stopwatch has a place in the order but is not enabled, so the footer's 2 counts enabled
    // kinds and not ordered ones.
    prefs.setWidgetOrder({K::clock, K::weather, K::stopwatch});
    prefs.setEnabledWidgets({K::clock, K::weather});

    WidgetGalleryController &controller = WidgetGalleryController::shared();
    controller.show();
    QQuickView *window = controller.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem *root = window->rootObject();
    QQuickItem *footer = find(root, QStringLiteral("footer"));
    EXPECT_EQ(text(footer), QStringLiteral("2 on your bar · click a widget to add or remove it"));

    QQuickItem *clock = find(root, QStringLiteral("cell:clock"));
    ASSERT_NE(clock, nullptr);
    click(window, clock);
    EXPECT_FALSE(prefs.enabledWidgets().contains(K::clock));
    EXPECT_EQ(prefs.widgetOrder().first(), K::clock);  // keeps its place while off the bar
    EXPECT_EQ(text(footer), QStringLiteral("1 on your bar · click a widget to add or remove it"));

    // Adding again does not restore the old place: from clock, weather the first click leaves
    // weather, and the second gives weather, clock.
    click(window, clock);
    EXPECT_EQ(prefs.activeWidgets(), (QList<K>{K::weather, K::clock}));  // back at the end
    controller.releaseWindow();
}

// However narrow the window, every tile is drawn within its own card.
TEST(WidgetGallery, EveryPreviewFitsItsCard)
{
    WidgetGalleryController &controller = WidgetGalleryController::shared();
    controller.show();
    QQuickView *window = controller.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The minimum width is the tightest case the window allows. The short wait afterwards lets the
    // new size reach the layout before any geometry is read.
    window->resize(window->minimumSize());
    QTest::qWait(50);
    int cells = 0;
    for (QQuickItem *cell : allItems(window->rootObject())) {
        if (!cell->objectName().startsWith(QLatin1String("cell:")) || !cell->isVisible())
            continue;
        QQuickItem *preview = find(cell, QStringLiteral("preview"));
        ASSERT_NE(preview, nullptr);
        // Mapping the rectangle into the cell takes in any scale or offset between the two, which
        // comparing plain widths would miss. The half pixel allowed below absorbs rounding.
        const QRectF drawn = preview->mapRectToItem(cell, QRectF(0, 0, preview->width(), preview->height()));
        EXPECT_GE(drawn.left(), -0.5) << cell->objectName().toStdString();
        EXPECT_LE(drawn.right(), cell->width() + 0.5) << cell->objectName().toStdString();
        ++cells;
    }
    // Without this the test would pass when the loop matched no cells at all.
    EXPECT_GT(cells, 80);
    controller.releaseWindow();
}

TEST(WidgetGallery, FiltersShowAndHideCellsAndSections)
{
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent component(&engine);
    component.setData("import Tamsel\nWidgetGalleryView { width: 900; height: 660 }",
                      QUrl(QStringLiteral("qrc:/test/Gallery.qml")));
    // Declared after the engine and the component, so the object is destroyed before them.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto *view = qobject_cast<QQuickItem *>(object.get());
    QQuickItem *grid = find(view, QStringLiteral("grid"));
    ASSERT_NE(grid, nullptr);
    const QString offered = QString::number(WidgetGalleryFilter::offeredKinds().size());
    EXPECT_EQ(text(find(view, QStringLiteral("catalogueCount"))), offered);
    EXPECT_EQ(grid->property("columns").toInt(), 3);

    // Every offered kind has a cell, built once.
    const QList<QQuickItem *> cells = [&] {
        // Gathered once and reused after each filter change, so these pointers rely on filtering
        // to hide cells and not to destroy them.
        QList<QQuickItem *> list;
        for (QQuickItem *item : allItems(view))
            if (item->objectName().startsWith(QStringLiteral("cell:")))
                list.append(item);
        return list;
    }();
    EXPECT_EQ(cells.size(), WidgetGalleryFilter::offeredKinds().size());
    EXPECT_EQ(find(view, QStringLiteral("cell:amazon")), nullptr);
    EXPECT_EQ(find(view, QStringLiteral("cell:stocksPage2")), nullptr);

    // isVisible() also reflects the ancestors, so a cell inside a hidden section counts as hidden.
    auto visibleCells = [&] {
        int n = 0;
        for (QQuickItem *cell : cells)
            n += cell->isVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(visibleCells(), cells.size());

    view->setProperty("category", QStringLiteral("media"));
    EXPECT_EQ(visibleCells(), WidgetGalleryFilter::filtered(QString(), WidgetCategory::media).size());
    EXPECT_FALSE(find(view, QStringLiteral("section:clocks"))->isVisible());
    EXPECT_TRUE(find(view, QStringLiteral("section:media"))->isVisible());

    // The media category is still set, so both filters apply at once here.
    view->setProperty("query", QStringLiteral("nothing like it"));
    EXPECT_EQ(visibleCells(), 0);
    EXPECT_FALSE(find(view, QStringLiteral("section:media"))->isVisible());
    QQuickItem *noMatch = find(view, QStringLiteral("noMatch"));
    EXPECT_TRUE(noMatch->isVisible());
    EXPECT_EQ(text(noMatch), QStringLiteral("No widgets match “nothing like it”."));

    // The embedded form has two columns and no window title.
    view->setProperty("embedded", true);
    EXPECT_EQ(grid->property("columns").toInt(), 2);
    // The query still matches nothing, yet the count is unchanged: it tells how many kinds are
    // offered, not how many pass the filter.
    EXPECT_EQ(text(find(view, QStringLiteral("catalogueCount"))), offered);
}

TEST(WidgetGallery, ProfileLabelNamesTheActiveProfile)
{
    LayoutProfile home;
    home.id = QUuid::createUuid();
    home.name = QStringLiteral("Home");
    LayoutProfile work;
    work.id = QUuid::createUuid();
    work.name = QStringLiteral("Work");
    EXPECT_EQ(WidgetGalleryController::profileLabel({home, work}, work.id), QStringLiteral("Work"));
    // An id that matches no profile, and below an empty list, fall back to the generic label.
    EXPECT_EQ(WidgetGalleryController::profileLabel({home, work}, QUuid::createUuid()), QStringLiteral("Profile"));
    EXPECT_EQ(WidgetGalleryController::profileLabel({}, QUuid()), QStringLiteral("Profile"));
}

// The settings window's Widgets page is the embedded gallery and puts the bar in edit mode.
TEST(WidgetGallery, SettingsWidgetsPageEmbedsTheGallery)
{
    SettingsWindowScope scope;
    SettingsWindowController::show(SettingsPage::widgets);
    QQuickView *window = SettingsWindowController::shared().window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(WidgetEditing::shared().settingsShowsGallery());
    QQuickItem *grid = nullptr;
    // The page's content may appear after the window is exposed, so the search is repeated. The
    // lambda also stores the item it finds for the checks that follow.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (grid = find(window->contentItem(), QStringLiteral("grid"))); }));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->property("columns").toInt(), 2);
    EXPECT_NE(find(window->contentItem(), QStringLiteral("cell:clock")), nullptr);
    window->close();
    EXPECT_FALSE(WidgetEditing::shared().settingsShowsGallery());
}
