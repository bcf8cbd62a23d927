/*
 * Loads the system tiles from QML into a window and checks what they show, what a click on them
 * opens and how many frames a change costs. A QuickFixture supplies the window and the loaded root
 * item. Tests that must run without warnings create a QmlWarnings before the fixture, so that
 * messages from loading are caught as well. The system monitor, the popover host and the settings
 * opener are shared by the whole process, so tests that touch them put them back or compare with
 * the state they found.
 */
#include <QMouseEvent>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Platform/SettingsPanes.h"
#include "Widgets/System/SystemDetailMonitor.h"
#include "Widgets/System/SystemMonitor.h"

namespace {

// Collects the QML warnings printed while it lives.
class QmlWarnings
{
public:
    // Qt takes a plain function as message handler, so the live object is reached through a static
    // pointer. That allows one instance at a time: a second would take over the pointer and clear
    // it on leaving. While it lives, messages are not passed on to the previous handler.
    QmlWarnings() { s_current = this, m_previous = qInstallMessageHandler(&QmlWarnings::handle); }
    ~QmlWarnings() { qInstallMessageHandler(m_previous), s_current = nullptr; }
    QStringList messages;

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type >= QtWarningMsg && s_current)
            s_current->messages.append(message);
    }
    static inline QmlWarnings *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

void click(QQuickWindow *window, QQuickItem *item)
{
    // The mouse event needs window coordinates, so the item must already have its final size and
    // place when this is worked out.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

TEST(SystemTiles, EveryKindShowsItsOwnViewWithoutWarnings)
{
    const char *kinds[] = {"system", "cpuChart", "ramChart", "networkChart", "network", "download",
                           "upload", "toggles", "batteryHealth", "keepAwake", "storage"};
    for (const char *kind : kinds) {
        // A new collector for each kind ties a warning to the tile that caused it.
        QmlWarnings warnings;
        QuickFixture f;
        QQuickItem *root = f.load(QByteArray("WidgetView { kind: \"") + kind + "\" }");
        ASSERT_TRUE(root) << kind;
        // WidgetView is a wrapper; the tile it chose for the kind is in its item property.
        auto *view = qobject_cast<QQuickItem *>(root->property("item").value<QObject *>());
        ASSERT_TRUE(view) << kind;
        // The class name of a QML type carries a generated suffix after the type's name, hence the
        // comparison of the beginning.
        EXPECT_FALSE(QString::fromLatin1(view->metaObject()->className()).startsWith(QLatin1String("PlaceholderWidget")))
            << kind;
        EXPECT_GT(view->implicitWidth(), 40) << kind;
        EXPECT_EQ(view->implicitHeight(), 64) << kind;
        EXPECT_TRUE(warnings.messages.isEmpty()) << kind << ": " << warnings.messages.join('\n').toStdString();
    }
}

// The detail panel opens from the tile, samples while it is open and holds the system monitor
// awake; closing it stops both.
TEST(SystemTiles, DetailPanelSamplesWhileOpen)
{
    QmlWarnings warnings;
    QuickFixture f;
    QQuickItem *root = f.load("Item { WidgetEnvironment.dockPopoverEdge: WidgetEnvironment.Top\n"
                              "       SystemWidget { x: 300; y: 600 } }");
    ASSERT_TRUE(root);
    QQuickItem *tile = root->childItems().first();
    // The shared monitor may already be running because of other users, so the end of the test
    // compares with this value and not with false.
    const bool sampledBefore = SystemMonitor::shared().isSampling();
    click(f.window.get(), tile);
    ASSERT_TRUE(PopoverHost::isPopoverOpen());
    QQuickWindow *popover = PopoverHost::shared().windowFor(tile->childItems().first());
    ASSERT_TRUE(popover);
    SystemDetailMonitor *monitor = nullptr;
    // findChild follows QObject parents, while childItems follows the visual tree, so each visual
    // child of the window is searched separately.
    for (QQuickItem *content : popover->contentItem()->childItems())
        if (!monitor)
            monitor = content->findChild<SystemDetailMonitor *>();
    ASSERT_TRUE(monitor);
    EXPECT_TRUE(monitor->isSampling());
    EXPECT_TRUE(SystemMonitor::shared().isSampling());
    // The first reading may arrive after the panel has opened, so this waits up to three seconds
    // for it.
    EXPECT_TRUE(QuickFixture::waitFor([&] { return monitor->memoryUsed() > 0; }, 3000));
    EXPECT_EQ(popover->width(), 340);

    // QPointer becomes null when its object is destroyed, which shows that closing really deletes
    // the panel's monitor and does not just hide it.
    QPointer<SystemDetailMonitor> gone(monitor);
    PopoverHost::shared().closeAll();
    EXPECT_TRUE(QuickFixture::waitFor([&] { return gone.isNull(); }, 2000));
    EXPECT_EQ(SystemMonitor::shared().isSampling(), sampledBefore);
    EXPECT_TRUE(warnings.messages.isEmpty()) << warnings.messages.join('\n').toStdString();
}

TEST(SystemTiles, StatusTilesOpenTheDesktopsPanes)
{
    QList<SettingsPanes::Pane> opened;
    SettingsPanes::setOpener([&](SettingsPanes::Pane pane) {
        opened.append(pane);
        return true;
    });
    QuickFixture f;
    QQuickItem *root = f.load("Row { StorageWidget { } BatteryHealthWidget { } }");
    ASSERT_TRUE(root);
    // The row must have placed its tiles first, or both clicks could land on the same spot.
    f.settle();
    click(f.window.get(), root->childItems().at(0));
    click(f.window.get(), root->childItems().at(1));
    EXPECT_EQ(opened, (QList<SettingsPanes::Pane>{SettingsPanes::Pane::Storage, SettingsPanes::Pane::Power}));
    // The opener holds a reference to the local list, so it is removed before that list goes out
    // of scope.
    SettingsPanes::setOpener({});
}

// The mirroring tile's problem line shows whole, wrapped within the tile, however long, and
// sizing the tile around it loops no binding.
TEST(SystemTiles, MirroringProblemLineShowsWhole)
{
    QmlWarnings warnings;
    QuickFixture f;
    QQuickItem *root = f.load("MirroringWidget { }");
    ASSERT_TRUE(root);
    QQuickItem *problem = f.find("problem");
    ASSERT_TRUE(problem);
    const QString line = QStringLiteral("Can't switch: this desktop offers no display configuration service");
    problem->setProperty("text", line);
    f.settle();
    EXPECT_TRUE(problem->isVisible());
    EXPECT_FALSE(problem->property("truncated").toBool());
    // At least two lines, together with no truncation, means the text was wrapped and not cut. The
    // next check allows half a pixel for rounding.
    EXPECT_GE(problem->property("lineCount").toInt(), 2);
    EXPECT_LE(problem->property("contentWidth").toReal(), problem->width() + 0.5);
    EXPECT_LT(root->implicitWidth(), 400) << "wrapped, not one long line";
    EXPECT_TRUE(warnings.messages.isEmpty()) << warnings.messages.join('\n').toStdString();
}

// A chart's new sample is one frame; its filled area is shaded under the line and clear above.
TEST(SystemTiles, LineChartSampleDrawsOneFrame)
{
    QuickFixture f;
    QQuickItem *root = f.load(R"(Item {
        width: 100; height: 50
        LineChart { objectName: "chart"; x: 10; y: 10; width: 80; height: 30; values: [0.5, 0.5]; tint: "#0000ff"; filled: true }
    })");
    ASSERT_TRUE(root);
    QSignalSpy frames(f.window.get(), &QQuickWindow::frameSwapped);
    f.find("chart")->setProperty("values", QVariant::fromValue(QList<qreal>{0.5, 0.5, 1}));
    ASSERT_TRUE(frames.wait(5000));
    // wait() returns false when its time runs out, so 300 quiet milliseconds after the first frame
    // are the success here.
    EXPECT_FALSE(frames.wait(300)) << frames.count() << " frames";
    // The line runs at mid-height to x = 40, then up: below it shaded blue, above it white.
    const QImage image = f.window->grabWindow();
    // The chart starts at (10, 10) in the window. Three values over 80 pixels lie 40 apart, so x =
    // 30 is on the flat part, and a value of 0.5 over a height of 30 puts the line at y = 10 + 15
    // = 25. The samples are taken 3 pixels below it, 7 above it and on it.
    const QColor under = image.pixelColor(30, 28), over = image.pixelColor(30, 18), line = image.pixelColor(30, 25);
    // Red measures how much blue covers the white ground: 255 where it is clear, less under the
    // shading and least on the line.
    EXPECT_LT(under.red(), 250) << under.name().toStdString();
    EXPECT_GT(under.red(), line.red()) << under.name().toStdString();
    EXPECT_EQ(over, QColor(Qt::white)) << over.name().toStdString();
}
