/*
 * Checks the snapshot hooks from the environment variables that request them to the images they
 * write and the texts they read from a scene. plan() turns variables into delayed steps,
 * renderWidgets() writes one PNG per kind and reports the count through a callback, and
 * visibleTexts() and clippedTexts() inspect items built from inline QML. The rendering tests go
 * through a local wrapper that waits for that callback in an event loop.
 */
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

#include "SnapshotHooks.h"
#include "Support/QmlSupport.h"
#include "WidgetKind.h"

namespace {

using SnapshotHooks::Action;
using SnapshotHooks::Step;

// Starts from an empty environment, so variables set on the machine running the tests cannot
// change a plan. A repeated name keeps its last value.
QProcessEnvironment env(std::initializer_list<std::pair<const char *, const char *>> vars)
{
    QProcessEnvironment e;
    for (const auto &[k, v] : vars)
        e.insert(QString::fromLatin1(k), QString::fromUtf8(v));
    return e;
}

TEST(SnapshotHooks, PlanFollowsTheEnvironment)
{
    struct Case
    {
        QProcessEnvironment env;
        QList<Step> steps;
    };
    // A step holds its delay, action, path and settings page. The defaults are 5 for the bar, 8
    // for the widgets and 6 for the gallery, and a delay alone plans nothing. A delay of 2.5
    // replaces the default, "soon" and "nan" leave it at 8, and -3 becomes 0. "nan" is a case of
    // its own because Qt parses it as a number. The last case shows that steps are not sorted by
    // time: 5, 8, 6.
    const Case cases[] = {
        {env({}), {}},
        {env({{"TAMSEL_SNAPSHOT_DELAY", "2"}}), {}},
        {env({{"TAMSEL_SNAPSHOT", "bar.png"}}), {{5, Action::Bar, "bar.png", {}}}},
        {env({{"TAMSEL_WIDGET_SNAPSHOTS", "/w"}}), {{8, Action::Widgets, "/w", {}}}},
        {env({{"TAMSEL_WIDGET_SNAPSHOTS", "/w"}, {"TAMSEL_SNAPSHOT_DELAY", "2.5"}}), {{2.5, Action::Widgets, "/w", {}}}},
        {env({{"TAMSEL_WIDGET_SNAPSHOTS", "/w"}, {"TAMSEL_SNAPSHOT_DELAY", "soon"}}), {{8, Action::Widgets, "/w", {}}}},
        {env({{"TAMSEL_WIDGET_SNAPSHOTS", "/w"}, {"TAMSEL_SNAPSHOT_DELAY", "nan"}}), {{8, Action::Widgets, "/w", {}}}},
        {env({{"TAMSEL_WIDGET_SNAPSHOTS", "/w"}, {"TAMSEL_SNAPSHOT_DELAY", "-3"}}), {{0, Action::Widgets, "/w", {}}}},
        {env({{"TAMSEL_TILE_TEXTS", "t.jsonl"}, {"TAMSEL_SNAPSHOT_DELAY", "3"}}), {{3, Action::TileTexts, "t.jsonl", {}}}},
        // No tilde expansion: the value is the path.
        {env({{"TAMSEL_GALLERY_SNAPSHOT", "~/g.png"}}), {{6, Action::Gallery, "~/g.png", {}}}},
        {env({{"TAMSEL_GALLERY_SNAPSHOT", "g.png"}, {"TAMSEL_SNAPSHOT", "b.png"}, {"TAMSEL_WIDGET_SNAPSHOTS", "w"}}),
         {{5, Action::Bar, "b.png", {}}, {8, Action::Widgets, "w", {}}, {6, Action::Gallery, "g.png", {}}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SnapshotHooks::plan(c.env), c.steps) << c.env.toStringList().join(' ').toStdString();
}

TEST(SnapshotHooks, SettingsPagesAreShownThenWrittenInTurn)
{
    const QList<Step> steps = SnapshotHooks::plan(env({{"TAMSEL_SETTINGS_SNAPSHOT", "/s"}}));
    // Ten pages with two steps each. Pages start 1.5 apart and are written 1 after being shown, so
    // the tenth is shown at 3 + 9 * 1.5 = 16.5 and written at 17.5.
    ASSERT_EQ(steps.size(), 20);
    EXPECT_EQ(steps.first(), (Step{3, Action::ShowSettingsPage, {}, "general"}));
    EXPECT_EQ(steps.at(1), (Step{4, Action::WriteSettingsPage, "/s/general.png", "general"}));
    EXPECT_EQ(steps.at(18), (Step{16.5, Action::ShowSettingsPage, {}, "about"}));
    EXPECT_EQ(steps.last(), (Step{17.5, Action::WriteSettingsPage, "/s/about.png", "about"}));
    // A set drops duplicates, so a size of 10 proves that no page overwrites another's file.
    QSet<QString> files;
    for (const Step &s : steps)
        if (s.action == Action::WriteSettingsPage)
            files.insert(s.path);
    EXPECT_EQ(files.size(), 10);
}

TEST(SnapshotHooks, WidgetKindsLeaveOutTheRetiredKindAndExtraPages)
{
    const QList<WidgetKind> kinds = SnapshotHooks::widgetKinds();
    // This equality would still hold if offered() itself let a retired kind or an extra page in;
    // the checks by name below catch that.
    EXPECT_EQ(kinds, WidgetKinds::offered());
    EXPECT_TRUE(kinds.contains(WidgetKind::stocks));
    EXPECT_TRUE(kinds.contains(WidgetKind::projects));
    EXPECT_TRUE(kinds.contains(WidgetKind::stocksCompact));
    for (WidgetKind k : {WidgetKind::amazon, WidgetKind::stocksPage2, WidgetKind::stocksPage4,
                         WidgetKind::projectsPage2, WidgetKind::projectsPage6})
        EXPECT_FALSE(kinds.contains(k)) << rawValue(k).toStdString();
}

// Makes the callback-based call blocking and returns the number of files written, or -1 when no
// callback came within a minute.
int renderWidgets(const QString &folder, const QList<WidgetKind> &kinds)
{
    int written = -1;
    QEventLoop loop;
    SnapshotHooks::renderWidgets(folder, kinds, [&](int n) {
        written = n;
        loop.quit();
    });
    // The callback may already have run inside the call. Its quit() would then have had no effect
    // on a loop not yet started, and exec() would sit until the timeout.
    if (written < 0) {
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Carries out pending deleteLater() calls now, so objects from one rendering do not live on
    // into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return written;
}

// Each kind is drawn at twice its size, padded by 16 points, on the opaque dark background.
TEST(SnapshotHooks, RendersWidgetsPaddedOnTheBackgroundAtTwiceTheSize)
{
    QTemporaryDir dir;
    const QList<WidgetKind> kinds = {WidgetKind::clock, WidgetKind::analogClockLightSmall, WidgetKind::weather};
    EXPECT_EQ(renderWidgets(dir.path(), kinds), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);

    const QImage clock(dir.filePath(QStringLiteral("clock.png")));
    ASSERT_FALSE(clock.isNull());
    // A 64-point tile with 16 points of padding above and below is 96 points, drawn as 192 pixels.
    EXPECT_EQ(clock.height(), (64 + 32) * 2);
    // Two pixels in from the corner is well inside the 32-pixel padding. The comparison includes
    // alpha, so a transparent background would fail.
    EXPECT_EQ(clock.pixelColor(2, 2), QColor(28, 28, 28));
    EXPECT_EQ(clock.pixelColor(clock.width() - 3, clock.height() - 3), QColor(28, 28, 28));
    // The small analog tile: the 50-point face and 7 points each side.
    const QImage small(dir.filePath(QStringLiteral("analogClockLightSmall.png")));
    EXPECT_EQ(small.width(), (50 + 14 + 32) * 2);
    // The face is white in the light kinds. Eight points around the centre: the three hands can
    // cover at most three of them, whatever the time.
    int white = 0;
    for (int i = 0; i < 8; ++i) {
        // The points start at 22.5 degrees and go on in steps of 45, which keeps them off the 12,
        // 3, 6 and 9 o'clock directions. A radius of 30 pixels is 15 points, inside the face's
        // radius of 25.
        const double angle = i * M_PI / 4 + M_PI / 8;
        white += small.pixelColor(small.width() / 2 + int(30 * std::cos(angle)),
                                  small.height() / 2 + int(30 * std::sin(angle)))
                 == QColor(Qt::white);
    }
    // Eight points less the three that hands can cover.
    EXPECT_GE(white, 5);
}

TEST(SnapshotHooks, MissingFolderWritesNothing)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("nope"));
    // Zero and not -1: the callback still comes when nothing can be written, and the folder is not
    // created.
    EXPECT_EQ(renderWidgets(missing, {WidgetKind::clock}), 0);
    EXPECT_FALSE(QDir(missing).exists());
}

// What the text probe reads from an area: what a reader sees, in the order a reader reads it.
TEST(SnapshotHooks, VisibleTextsAreWhatAReaderSeesInReadingOrder)
{
    QQmlEngine engine;
    // The scene imports Tamsel for its icon; the later scenes import only QtQuick and use a plain
    // engine.
    setUpQmlEngine(engine);
    QQmlComponent component(&engine);
    // What the expected list lacks must be skipped: the icon, hidden and transparent text, text at
    // y 120 in an area 100 high, text at x 40 in a clip 20 wide, blanks and a password field's
    // content.
    component.setData(R"(import QtQuick
import Tamsel
Item {
    width: 200; height: 100
    // One line of mixed sizes: the big value sits higher but reads after the small label.
    Text { x: 10; y: 14; font.pixelSize: 10; text: "Label" }
    Text { x: 60; y: 4; font.pixelSize: 30; text: "42" }
    Text { x: 10; y: 40; text: "Second line" }
    Text { x: 150; y: 40; text: "end" }
    SymbolIcon { x: 100; y: 40; name: "cloud.sun" }
    Text { x: 10; y: 40; text: "hidden"; visible: false }
    Item { opacity: 0; Text { x: 10; y: 40; text: "transparent" } }
    Text { x: 10; y: 120; text: "below the area" }
    Item {
        x: 120; y: 80; width: 20; height: 20; clip: true
        Text { x: 40; text: "clipped away" }
        Text { text: "in the clip" }
    }
    Text { text: "  " }
    TextInput { x: 10; y: 60; width: 50; text: "typed" }
    TextInput { x: 100; y: 60; width: 50; text: "secret"; echoMode: TextInput.Password }
}
)", QUrl(QStringLiteral("qrc:/test/Texts.qml")));
    std::unique_ptr<QObject> root(component.create());
    // The cast gives null when creation failed as well, so one assertion covers both and prints
    // the component's error.
    auto *area = qobject_cast<QQuickItem *>(root.get());
    ASSERT_TRUE(area) << component.errorString().toStdString();
    // Sorting by top edge alone would put "42" (y 4) before "Label" (y 14). They overlap in
    // height, so they count as one line and are ordered by x, 10 before 60.
    EXPECT_EQ(SnapshotHooks::visibleTexts(area),
              QStringList({"Label", "42", "Second line", "end", "typed", "in the clip"}));
    EXPECT_TRUE(SnapshotHooks::visibleTexts(nullptr).isEmpty());
}

// A text that does not fit must be elided: cut off by its box, the area's edge or a clipping
// parent, it counts as clipped; so does the value of a field that does not scroll wider than the
// field (a combo box's choice), while typed text scrolls.
TEST(SnapshotHooks, ClippedTexts)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Three texts must pass: the elided one, the right-aligned one whose box ends exactly at the
    // edge (100 + 100 = 200), and the input that scrolls by default. The centred text has a box
    // from 120 to 320, so its middle lies at 220, beyond the area.
    component.setData(R"(import QtQuick
Item {
    width: 200; height: 100
    Text { y: 0; width: 40; text: "elided long text"; elide: Text.ElideRight }
    Text { y: 15; width: 40; text: "cut long text" }
    Text { y: 30; x: 170; text: "past the edge" }
    Text { y: 45; x: -5; text: "before the edge" }
    Text { y: 60; x: 100; width: 100; text: "fits"; horizontalAlignment: Text.AlignRight }
    Text { y: 75; x: 120; width: 200; text: "centred"; horizontalAlignment: Text.AlignHCenter }
    Item {
        x: 0; y: 90; width: 30; height: 10; clip: true
        Text { text: "clipped by its parent" }
    }
    Text { y: -8; x: 60; width: 80; text: "above" }
    TextInput { y: 60; width: 30; autoScroll: false; enabled: false; text: "a chosen value" }
    TextInput { y: 60; x: 40; width: 30; text: "typed and scrolled" }
}
)", QUrl(QStringLiteral("qrc:/test/Clipped.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *area = qobject_cast<QQuickItem *>(root.get());
    ASSERT_TRUE(area) << component.errorString().toStdString();
    // Reported from top to bottom, from y -8 to y 90, and not in the order of declaration.
    EXPECT_EQ(SnapshotHooks::clippedTexts(area),
              QStringList({"above", "cut long text", "past the edge", "before the edge", "a chosen value", "centred",
                           "clipped by its parent"}));
}

// Labels wider than the fixed-width pills they sit on run into one another ("30 Min1 Std.2 Std.")
// without leaving the tile: each counts as cut off. Pills that grow with their labels, a label on
// an unpainted item and one that overhangs only above or below pass.
TEST(SnapshotHooks, LabelsSpillingOutOfTheirPills)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The first row's labels are wider than their fixed 30 and spill over both sides. The second
    // row's pills are at least 10 wider than their labels, leaving 5 on each side. "outlined"
    // starts at 60 in a box 100 wide and has only 40 left; the box's fill is transparent, so its
    // border alone makes it count as painted.
    component.setData(R"(import QtQuick
Item {
    width: 300; height: 100
    Row {
        spacing: 4
        Repeater {
            model: ["30 Min", "1 Std.", "2 Std."]
            Rectangle {
                required property string modelData
                width: 30; height: 20; radius: 10; color: "#20000000"
                Text { anchors.centerIn: parent; text: parent.modelData; font.pixelSize: 12 }
            }
        }
    }
    Row {
        y: 30
        spacing: 4
        Repeater {
            model: ["30 min", "1 h"]
            Rectangle {
                required property string modelData
                width: Math.max(30, label.implicitWidth + 10); height: 20; radius: 10; color: "#20000000"
                Text { id: label; anchors.centerIn: parent; text: parent.modelData; font.pixelSize: 12 }
            }
        }
    }
    Item { y: 60; width: 10; height: 10; Text { text: "unpainted holder" } }
    Rectangle { x: 150; y: 60; width: 100; height: 4; color: "red"; Text { text: "over a bar" } }
    Rectangle { x: 150; y: 80; width: 100; height: 12; border.width: 1; color: "transparent"
                Text { x: 60; text: "outlined" } }
}
)", QUrl(QStringLiteral("qrc:/test/Pills.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *area = qobject_cast<QQuickItem *>(root.get());
    ASSERT_TRUE(area) << component.errorString().toStdString();
    // "over a bar" is absent because it fits the width of 100 and only overhangs the height of 4.
    EXPECT_EQ(SnapshotHooks::clippedTexts(area), QStringList({"30 Min", "1 Std.", "2 Std.", "outlined"}));
}

} // namespace
