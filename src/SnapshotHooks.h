#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>

#include "Enums.h"

class QQuickItem;
class QQuickWindow;

// Developer hooks that render the program's own views into PNG files at fixed times after
// start-up, switched on by environment variables:
//   TAMSEL_SNAPSHOT=<file.png>         the bar, 5 s after start
//   TAMSEL_SETTINGS_SNAPSHOT=<folder>  each settings page: shown at 3 + 1.5 i s, written 1 s later
//   TAMSEL_WIDGET_SNAPSHOTS=<folder>   every widget kind, <raw value>.png, after the delay
//   TAMSEL_SNAPSHOT_DELAY=<seconds>    that delay (default 8)
//   TAMSEL_GALLERY_SNAPSHOT=<file.png> the gallery grid, 6 s after start
//   TAMSEL_SNAPSHOT_SCHEME=light       the widgets as on a light desktop (dark otherwise)
//   TAMSEL_TILE_TEXTS=<file>           after the delay, the texts each tile on the bar shows, as
//                                      JSON Lines in bar order: {"kind", "texts", "panel"}, the
//                                      panel's texts only for a kind with a pop-up panel (the
//                                      component its widget names in a `popover` property, opened
//                                      and closed again for the reading); with "clipped", the
//                                      tile's texts cut off rather than elided (or spilling above
//                                      or below it, or sideways out of the pill or plate they sit
//                                      on); with "elided", those shortened with an ellipsis; then
//                                      {"done": true}
//   TAMSEL_TILE_TEXTS_AFTER=<file>     with TAMSEL_TILE_TEXTS: the reading starts once <file>
//                                      exists (and the delay has passed); tiles still loading
//                                      (a `loading` property, "Loading…") are waited for
//   TAMSEL_PANEL_PROMPT=<kind>=<text>  with TAMSEL_TILE_TEXTS: types <text> into the prompt
//                                      field of that kind's panel and presses Return, then reads
//                                      the panel once the field takes input again
//   TAMSEL_SETTINGS_TEXTS=1            with TAMSEL_TILE_TEXTS, also each settings page's texts
//                                      (scrolled out of sight or not), as {"settings", "texts"}
//                                      records before the last, with "clipped" and "elided" as
//                                      for tiles (the sidebar's entries among them)
//   TAMSEL_FIRST_FRAME=1               one line on standard error when the bar's first frame
//                                      is on screen: "tamsel: first frame <seconds since epoch>"
//   TAMSEL_FRAME_LOG=1                 one line on standard error for each frame of the bar:
//                                      "tamsel: frame <seconds since epoch> <milliseconds>", the
//                                      time from the frame's start (after animations advanced)
//                                      to its swap; no timer of its own, so idle stays idle
//   TAMSEL_LIST_KINDS=1                prints the raw value of every kind the gallery offers,
//                                      one a line, and quits (for the benchmark scripts)
// Folders must exist; a failed rendering or write leaves no file and says nothing. The program
// keeps running after each of them.
namespace SnapshotHooks {

enum class Action { Bar, ShowSettingsPage, WriteSettingsPage, Widgets, Gallery, TileTexts };

struct Step
{
    double seconds; // after start-up
    Action action;
    QString path;   // the file written (for Widgets: the folder)
    QString page;   // settings page raw value, for the settings steps

    bool operator==(const Step &) const = default;
};

// What the environment asks for, in the order the hooks are tested.
QList<Step> plan(const QProcessEnvironment &env);
double widgetDelay(const QProcessEnvironment &env);
// The kinds the widget hook renders: every kind but the retired one and the extra pages.
QList<WidgetKind> widgetKinds();

// The one entry point, called last in start-up: schedules the steps of the process environment.
void scheduleFromEnvironment();

// Calls `report` once, with the wall-clock time in microseconds, after the window's first frame.
void onFirstFrame(QQuickWindow *window, std::function<void(qint64 epochMicroseconds)> report);

// Calls `report` after every frame of the window with the wall-clock time in microseconds and
// the frame's duration (from afterAnimating to frameSwapped) in microseconds.
void onEveryFrame(QQuickWindow *window, std::function<void(qint64 epochMicroseconds, qint64 durationMicroseconds)> report);

// With TAMSEL_LIST_KINDS set: writes the gallery's kinds to standard output and returns true.
bool listKindsIfAsked();

// The renderings themselves; each calls `done` with whether its file(s) were written.
void renderBar(const QString &file, std::function<void(bool)> done = {});
void renderWidgets(const QString &folder, const QList<WidgetKind> &kinds,
                   std::function<void(int written)> done = {});
void renderGallery(const QString &file, std::function<void(bool)> done = {});

// The texts a reader sees in `area`, in reading order (lines top to bottom, each left to right):
// text items that are visible, not fully transparent along their chain of parents, and at
// least partly inside the area and every clipping parent; symbol glyphs, empty texts and
// hidden input (passwords) left out.
QStringList visibleTexts(const QQuickItem *area);
// Those of them cut off rather than elided: wider than their own box, or running past the
// area (on any side), a clipping parent or sideways out of the painted shape around them (a
// fixed-width pill); and fields that do not scroll (a combo box's choice) too narrow for their value.
QStringList clippedTexts(const QQuickItem *area);

// Writes the tile-text records of the bar (see TAMSEL_TILE_TEXTS) into `file`; opens each
// tile's panel in turn and waits `panelSettleMs` before reading it.
void writeTileTexts(const QString &file, int panelSettleMs = 800, std::function<void(bool)> done = {});

} // namespace SnapshotHooks
