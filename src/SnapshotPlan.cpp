/*
 * Turns the snapshot environment variables into a list of timed steps. plan() tests whether a
 * variable is present, not what it holds, so one set to empty text still adds its steps. Nothing
 * is run or drawn here, and the steps come back in the order the variables are tested, not sorted
 * by time.
 */
#include "SnapshotHooks.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Settings/SettingsPage.h"
#include "WidgetKind.h"

// What the snapshot variables ask for, read apart from the rendering so it can be checked
// (and fuzzed) without a window.
namespace SnapshotHooks {

namespace {

constexpr double kBarSeconds = 5;
constexpr double kGallerySeconds = 6;
constexpr double kDefaultWidgetDelay = 8;

} // namespace

double widgetDelay(const QProcessEnvironment &env)
{
    if (!env.contains(QStringLiteral("TAMSEL_SNAPSHOT_DELAY")))
        return kDefaultWidgetDelay;
    bool ok = false;
    // The C locale reads "2.5" the same way whatever decimal sign the desktop uses. Texts such as
    // "inf" and "nan" also parse with ok set, so the finite test below is needed as well.
    const double value = QLocale::c().toDouble(env.value(QStringLiteral("TAMSEL_SNAPSHOT_DELAY")).trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return kDefaultWidgetDelay;
    // A deadline in the past runs at once; one beyond any timer's reach is capped.
    return std::clamp(value, 0.0, double(std::numeric_limits<int>::max() / 1000));
}

QList<WidgetKind> widgetKinds()
{
    return WidgetKinds::offered();
}

QList<Step> plan(const QProcessEnvironment &env)
{
    QList<Step> steps;
    if (env.contains(QStringLiteral("TAMSEL_SNAPSHOT")))
        steps.append({kBarSeconds, Action::Bar, env.value(QStringLiteral("TAMSEL_SNAPSHOT")), {}});
    if (env.contains(QStringLiteral("TAMSEL_SETTINGS_SNAPSHOT"))) {
        const QDir folder(env.value(QStringLiteral("TAMSEL_SETTINGS_SNAPSHOT")));
        const QList<SettingsPage> pages = allCases<SettingsPage>();
        for (int i = 0; i < pages.size(); ++i) {
            const QString page = rawValue(pages.at(i));
            // Page 0 is shown at 3 s and written at 4 s, page 1 shown at 4.5 s and written at 5.5
            // s. A page thus has one second to settle, and its write falls half a second before
            // the next page replaces it.
            steps.append({3 + 1.5 * i, Action::ShowSettingsPage, {}, page});
            steps.append({4 + 1.5 * i, Action::WriteSettingsPage, folder.filePath(page + QStringLiteral(".png")), page});
        }
    }
    if (env.contains(QStringLiteral("TAMSEL_WIDGET_SNAPSHOTS")))
        steps.append({widgetDelay(env), Action::Widgets, env.value(QStringLiteral("TAMSEL_WIDGET_SNAPSHOTS")), {}});
    // Uses the same delay as the widgets step, so with both variables set the two fall due
    // together.
    if (env.contains(QStringLiteral("TAMSEL_TILE_TEXTS")))
        steps.append({widgetDelay(env), Action::TileTexts, env.value(QStringLiteral("TAMSEL_TILE_TEXTS")), {}});
    if (env.contains(QStringLiteral("TAMSEL_GALLERY_SNAPSHOT")))
        steps.append({kGallerySeconds, Action::Gallery, env.value(QStringLiteral("TAMSEL_GALLERY_SNAPSHOT")), {}});
    return steps;
}

} // namespace SnapshotHooks
