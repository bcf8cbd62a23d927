#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Bar/DockController.h"
#include "Bar/DockPanel.h"
#include "Bar/DockScroll.h"
#include "Bar/ResizeBorderView.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Support/QmlSupport.h"
#include "fakes/FakePointerSource.h"
#include "harness/TempConfig.h"

namespace {

// 1440 × 900 with a 25-point dock at the bottom.
const DockScreen mainScreen{QStringLiteral("Main"), QRectF(0, 0, 1440, 900),
                            QRectF(0, 0, 1440, 875)};
const DockScreen sideScreen{QStringLiteral("Side"), QRectF(1440, 0, 1920, 1080),
                            QRectF(1440, 0, 1920, 1080)};

class DockControllerTest : public ::testing::Test
{
protected:
    DockControllerTest()
    {
        prefs().setPlacement(DockPlacement::aboveDock);
        dock = makeController();
    }

    static Preferences &prefs() { return Preferences::shared(); }

    std::unique_ptr<DockController> makeController()
    {
        DockController::Environment env;
        env.screens = [this] { return screens; };
        env.pointer = &pointer;
        env.now = [this] { return clock; };
        env.popoverOpen = [this] { return popoverOpen; };
        return std::make_unique<DockController>(env, &prefs());
    }

    QRect frame() const { return dock->panel()->geometry(); }

    void settle() { QCoreApplication::processEvents(); }

    TempConfig config;
    QList<DockScreen> screens{mainScreen};
    FakePointerSource pointer;
    QDateTime clock = QDateTime::fromSecsSinceEpoch(2'000'000'000, Qt::UTC);
    bool popoverOpen = false;
    std::unique_ptr<DockController> dock;
};

} // namespace

TEST_F(DockControllerTest, ReportedSizeSetsLimitsAndPlacesThePanel)
{
    QSignalSpy availableChanges(dock.get(), &DockController::availableSizeChanged);
    QSignalSpy scaleChanges(dock.get(), &DockController::maxScaleChanged);

    dock->layoutChanged(QSizeF(1500, 120), 1.5);
    EXPECT_EQ(dock->unscaledSize(), QSizeF(1000, 80));
    EXPECT_EQ(dock->availableSize(), QSizeF(1424, 859));
    EXPECT_DOUBLE_EQ(dock->maxScale(), 1.42);
    // Centred, its bottom on the dock's top edge.
    EXPECT_EQ(frame(), QRect(-30, 755, 1500, 120));

    // The same report publishes nothing again.
    dock->layoutChanged(QSizeF(1500, 120), 1.5);
    EXPECT_EQ(availableChanges.count(), 1);
    EXPECT_EQ(scaleChanges.count(), 1);

    // A scale of 0 keeps the unscaled size; an empty size keeps the panel's.
    dock->layoutChanged(QSizeF(0, 120), 0);
    EXPECT_EQ(dock->unscaledSize(), QSizeF(1000, 80));
    EXPECT_EQ(frame().size(), QSize(1500, 120));

    // Another screen arrangement: limits and place follow on reposition.
    screens = {sideScreen};
    dock->reposition();
    EXPECT_EQ(dock->availableSize(), QSizeF(1904, 1064));
    EXPECT_EQ(frame(), QRect(1440 + 210, 960, 1500, 120));

    // No screen at all: the panel stays, the limits fall back.
    screens = {};
    dock->reposition();
    EXPECT_EQ(dock->availableSize(), QSizeF(1424, 884));
    EXPECT_EQ(frame(), QRect(1440 + 210, 960, 1500, 120));
}

TEST_F(DockControllerTest, PlacementsOnTheChosenDisplay)
{
    screens = {mainScreen, sideScreen};
    dock->layoutChanged(QSizeF(600, 100), 1);
    prefs().setPlacement(DockPlacement::top);
    prefs().setDisplayName(QStringLiteral("Side"));
    dock->reposition();
    EXPECT_EQ(frame(), QRect(1440 + 660, 0, 600, 100));
    // A name that matches no display: the first one.
    prefs().setDisplayName(QStringLiteral("Projector"));
    prefs().setPlacement(DockPlacement::left);
    dock->reposition();
    EXPECT_EQ(frame(), QRect(0, 388, 600, 100)); // 437.5 − 50, halves away from zero
}

TEST_F(DockControllerTest, MovedFreeBarComesBackAtItsAnchor)
{
    prefs().setPlacement(DockPlacement::free);
    dock->reposition();
    EXPECT_EQ(frame(), QRect(420, 775, 600, 100));

    pointer.position = {500, 800};
    dock->dragMoved();
    pointer.position = {300, 500};
    dock->dragMoved();
    EXPECT_EQ(frame().topLeft(), QPoint(220, 475));
    dock->dragEnded();
    EXPECT_EQ(prefs().freeAnchor(), QPointF(520, 575));
    EXPECT_EQ(UserDefaults::standard().array(QStringLiteral("freeAnchor")),
              QVariantList({520.0, 575.0}));

    // Relaunch: the same bottom-centre point.
    dock = makeController();
    dock->reposition();
    EXPECT_EQ(frame(), QRect(220, 475, 600, 100));

    // Dragged partly off the left side: x comes back inside, y as stored.
    pointer.position = {0, 0};
    dock->dragMoved();
    pointer.position = {-400, 100};
    dock->dragMoved();
    dock->dragEnded();
    dock = makeController();
    dock->reposition();
    EXPECT_EQ(frame(), QRect(0, 575, 600, 100));
}

TEST_F(DockControllerTest, OwnPlacementIsNotTakenForAUserMove)
{
    prefs().setPlacement(DockPlacement::free);
    prefs().setFreeAnchor(QPointF(-200, 500));
    dock->reposition();
    settle();
    // The controller pulled the panel inside the screen; the stored anchor is unchanged.
    EXPECT_EQ(frame().topLeft(), QPoint(0, 400));
    EXPECT_EQ(prefs().freeAnchor(), QPointF(-200, 500));
}

TEST_F(DockControllerTest, SideBarWidthDrag)
{
    prefs().setPlacement(DockPlacement::right);
    dock->layoutChanged(QSizeF(344, 600), 1);
    pointer.position = {1200, 400};
    dock->resizeMoved();
    EXPECT_EQ(prefs().verticalWidth(), 300.0); // 344 less padding and margin
    pointer.position = {1100, 400};
    dock->resizeMoved();
    EXPECT_EQ(prefs().verticalWidth(), 400.0); // leftwards widens a right bar
    pointer.position = {-3000, 400};
    dock->resizeMoved();
    EXPECT_EQ(prefs().verticalWidth(), 1200.0);
    dock->resizeEnded();

    // The next drag starts from the stored width.
    pointer.position = {500, 400};
    dock->resizeMoved();
    pointer.position = {1600, 400};
    dock->resizeMoved();
    EXPECT_EQ(prefs().verticalWidth(), 180.0);
}

TEST_F(DockControllerTest, FreeformResizeByEdges)
{
    prefs().setPlacement(DockPlacement::freeform);
    dock->layoutChanged(QSizeF(668, 198), 1);
    const QRect start = frame();

    pointer.position = {double(start.left()), 700};
    dock->resizeFreeform(ResizeEdge::left);
    pointer.position = {double(start.left() - 100), 650};
    dock->resizeFreeform(ResizeEdge::left);
    EXPECT_EQ(frame(), QRect(start.left() - 100, start.top(), 768, 198));
    EXPECT_EQ(prefs().freeformSize(), QSizeF(740, 170));
    EXPECT_EQ(prefs().freeAnchor(), QPointF(frame().left() + 384, frame().bottom() + 1));
    dock->freeformResizeEnded();

    // A new drag starts from the new frame; shrinking stops at 168 × 100.
    const QRect wide = frame();
    pointer.position = {0, 0};
    dock->resizeFreeform(ResizeEdge::right | ResizeEdge::bottom);
    pointer.position = {-2000, -2000};
    dock->resizeFreeform(ResizeEdge::right | ResizeEdge::bottom);
    EXPECT_EQ(frame(), QRect(wide.topLeft(), QSize(168, 100)));
    dock->freeformResizeEnded();
}

TEST_F(DockControllerTest, ToggleAndShow)
{
    dock->toggle();
    dock->show();
    EXPECT_FALSE(dock->panel()->isVisible()); // nothing before start

    dock->start();
    EXPECT_TRUE(dock->isStarted());
    EXPECT_TRUE(dock->panel()->isVisible());
    dock->toggle();
    EXPECT_FALSE(dock->panel()->isVisible());
    dock->toggle();
    EXPECT_TRUE(dock->panel()->isVisible());
}

// Wheel events over the panel move the strip while it has something to scroll, and reach the
// tiles otherwise.
TEST_F(DockControllerTest, WheelScrollsTheStrip)
{
    dock->start();
    DockScroll &strip = DockScroll::shared();
    QWindow *window = dock->panel();
    auto wheel = [&](QPoint pixels, QPoint angle) {
        const QPointF pos(20, 20);
        QWheelEvent event(pos, window->mapToGlobal(pos), pixels, angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
        return event.isAccepted();
    };

    strip.setMaxOffset(0);
    strip.setOffset(0);
    wheel({}, {0, -120});
    EXPECT_EQ(strip.offset(), 0);

    strip.setMaxOffset(100);
    dock->layoutChanged(QSizeF(1200, 200), 2);
    wheel({}, {0, -120}); // one notch of a wheel mouse: 12 points, halved by the scale
    EXPECT_DOUBLE_EQ(strip.offset(), 6);
    wheel({-40, 2}, {}); // a touchpad's pixels, the larger axis
    EXPECT_DOUBLE_EQ(strip.offset(), 26);
    wheel({}, {0, -12000});
    EXPECT_DOUBLE_EQ(strip.offset(), 100);
    wheel({}, {0, 12000});
    EXPECT_DOUBLE_EQ(strip.offset(), 0);
}

// The panel hosts the bar view, which reports its size to the shared controller; the panel
// takes it and sits where the placement says.
TEST(DockControllerShared, StartedPanelTakesTheBarViewsSize)
{
    TempConfig config;
    Preferences::shared().setPlacement(DockPlacement::top);
    DockController &dock = DockController::shared();
    dock.start();
    ASSERT_TRUE(dock.barView());
    EXPECT_TRUE(QString::fromLatin1(dock.barView()->metaObject()->className())
                    .startsWith(QLatin1String("DockBarHost")));
    // Placed once the view has reported its size; the bar may have been started and placed
    // elsewhere before.
    const QRect visible = dock.panel()->screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return dock.contentSize() != QSizeF(600, 100) && dock.panel()->geometry().top() == visible.top();
    }, 2000));
    const QSizeF reported = dock.contentSize();
    ASSERT_NE(reported, QSizeF(600, 100));
    const QRect frame = dock.panel()->geometry();
    EXPECT_EQ(QSizeF(frame.size()), reported);
    EXPECT_EQ(frame.top(), visible.top());
    EXPECT_NEAR(frame.center().x(), visible.center().x(), 1);
    EXPECT_EQ(dock.barView()->size(), reported);
    EXPECT_EQ(dock.resizeBorder()->size(), reported);
}

TEST_F(DockControllerTest, AutoHideFadesAndReveals)
{
    dock->start();
    dock->layoutChanged(QSizeF(600, 100), 1);
    settle();
    EXPECT_FALSE(dock->isAutoHidePolling()); // polls only while the setting is on

    prefs().setAutoHide(true);
    settle();
    ASSERT_TRUE(dock->isAutoHidePolling());
    const QRect bar = frame(); // (420, 775) 600 × 100

    // Near the bar, or a popover open, or a button held: the bar stays.
    pointer.position = {410, 770};
    clock = clock.addSecs(5);
    dock->checkAutoHide();
    popoverOpen = true;
    pointer.position = {100, 100};
    clock = clock.addSecs(5);
    dock->checkAutoHide();
    popoverOpen = false;
    pointer.buttonDown = true;
    clock = clock.addSecs(5);
    dock->checkAutoHide();
    EXPECT_FALSE(dock->isAutoHidden());
    pointer.buttonDown = false;

    // Away for more than a second: faded, and the pointer goes through it.
    clock = clock.addMSecs(900);
    dock->checkAutoHide();
    EXPECT_FALSE(dock->isAutoHidden());
    clock = clock.addMSecs(200);
    dock->checkAutoHide();
    EXPECT_TRUE(dock->isAutoHidden());
    EXPECT_TRUE(dock->panel()->ignoresMouseEvents());
    EXPECT_EQ(dock->panel()->targetAlpha(), 0);

    // The bottom strip outside the bar's span does nothing; inside it, the bar returns.
    pointer.position = {bar.left() - 10.0, 899};
    dock->checkAutoHide();
    EXPECT_TRUE(dock->isAutoHidden());
    pointer.position = {bar.left() + 10.0, 899};
    dock->checkAutoHide();
    EXPECT_FALSE(dock->isAutoHidden());
    EXPECT_FALSE(dock->panel()->ignoresMouseEvents());

    // "Show / Hide" on a faded bar shows it.
    pointer.position = {100, 100};
    clock = clock.addSecs(2);
    dock->checkAutoHide();
    ASSERT_TRUE(dock->isAutoHidden());
    dock->toggle();
    EXPECT_FALSE(dock->isAutoHidden());
    EXPECT_TRUE(dock->panel()->isVisible());

    // Hidden by the menu: auto-hide leaves it alone until it is shown again.
    dock->toggle();
    clock = clock.addSecs(2);
    pointer.position = {bar.left() + 10.0, 899};
    dock->checkAutoHide();
    EXPECT_FALSE(dock->panel()->isVisible());
    EXPECT_FALSE(dock->isAutoHidden());

    // Faded, then switched to a free placement: shown at once, polling stops.
    dock->show();
    pointer.position = {100, 100};
    clock = clock.addSecs(2);
    dock->checkAutoHide();
    ASSERT_TRUE(dock->isAutoHidden());
    prefs().setPlacement(DockPlacement::free);
    settle();
    EXPECT_FALSE(dock->isAutoHidePolling());
    EXPECT_FALSE(dock->isAutoHidden());
    EXPECT_EQ(dock->panel()->targetAlpha(), 1);
}

// Drags on the free-form box's edges resize it through real pointer events; clicks elsewhere
// reach the bar underneath.
TEST_F(DockControllerTest, ResizeBorderCatchesEdgesOnly)
{
    prefs().setPlacement(DockPlacement::freeform);
    dock->start();
    dock->layoutChanged(QSizeF(668, 198), 1);
    settle();
    ResizeBorderView *border = dock->resizeBorder();
    ASSERT_TRUE(border);
    ASSERT_TRUE(border->isActive());
    EXPECT_EQ(border->size(), QSizeF(668, 198));

    // Something of the bar's under the border, to see which clicks reach it.
    QQuickItem *bar = new QQuickItem(dock->panel()->contentItem());
    bar->setZ(1.5);
    bar->setSize(QSizeF(668, 198));
    bar->setAcceptedMouseButtons(Qt::LeftButton);
    struct PressCounter : QObject
    {
        int presses = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress) {
                ++presses;
                e->accept();
                return true;
            }
            return false;
        }
    } counter;
    bar->installEventFilter(&counter);

    QWindow *window = dock->panel();
    const QRect start = frame();
    const QPoint middle(334, 99);
    QTest::mouseClick(window, Qt::LeftButton, {}, middle);
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(frame(), start);

    // 3 points inside the left edge, half-way up: a left-edge resize.
    const QPoint leftEdge(14 + 3, 99);
    pointer.position = start.topLeft() + QPointF(leftEdge);
    QTest::mousePress(window, Qt::LeftButton, {}, leftEdge);
    EXPECT_EQ(border->dragEdges(), ResizeEdges(ResizeEdge::left));
    // The controller follows the pointer on screen, from where the first drag step finds it.
    QTest::mouseMove(window, leftEdge + QPoint(1, 0));
    pointer.position -= QPointF(50, 0);
    QTest::mouseMove(window, leftEdge + QPoint(2, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, leftEdge + QPoint(2, 0));
    EXPECT_EQ(counter.presses, 1);
    EXPECT_FALSE(border->dragEdges());
    EXPECT_EQ(frame().width(), 718);
    EXPECT_EQ(frame().right(), start.right());
}

// QML reaches the one shared controller, never an instance of its own.
TEST(DockControllerQml, SingletonIsTheSharedInstance)
{
    TempConfig config;
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent c(&engine);
    c.setData("import QtQuick\nimport Tamsel\nItem { property var dock: DockController;"
              " property size available: DockController.availableSize }",
              QUrl::fromLocalFile(QStringLiteral("/tmp/dock.qml")));
    std::unique_ptr<QObject> o(c.create());
    ASSERT_TRUE(o) << c.errorString().toStdString();
    EXPECT_EQ(o->property("dock").value<QObject *>(), &DockController::shared());
    EXPECT_EQ(o->property("available").toSizeF(), DockController::shared().availableSize());
}
