#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>
#include <span>

#include "Enums.h"

// The pages of the settings window. Declaration order is the sidebar order; the raw value (the
// case name) also names the page's snapshot file.
namespace SettingsPages {
Q_NAMESPACE

enum class SettingsPage {
    general,
    appearance,
    widgets,
    widgetOptions,
    apps,
    profiles,
    markets,
    aiUsage,
    notifications,
    about
};
Q_ENUM_NS(SettingsPage)

} // namespace SettingsPages

using SettingsPages::SettingsPage;

namespace SettingsPages {

std::optional<SettingsPage> fromRawValue(const QString &raw);

QString title(SettingsPage page);
QString subtitle(SettingsPage page);
QString symbol(SettingsPage page);  // system symbol name
QColor color(SettingsPage page);    // the icon's colour

// How the window shows a page: the view that draws it (empty until that page's view exists),
// whether the window insets it, and its sidebar entry and header; or a section that a widget
// family adds to a shared page, below the page's own, in table order. A family brings its page
// or its sections as rows of the one table, as a kind brings its row to the kind table.
struct View
{
    enum Role { wholePage, section };
    SettingsPage page;
    const char *qmlFile;  // path under the module's folder, e.g. "Settings/GeneralSettings.qml"
    bool padded = false;  // inset by 20 points on every side
    Role role = wholePage;
    // A whole page's entry: texts marked in the "SettingsPage" context, a system symbol name
    // and the icon's colour.
    const char *title = nullptr;
    const char *subtitle = nullptr;
    const char *symbol = nullptr;
    QRgb color = 0;
};
std::span<const View> views();
const View &view(SettingsPage page);
QUrl componentUrl(SettingsPage page);
// The families' sections of a page, in order.
QList<QUrl> sectionUrls(SettingsPage page);

} // namespace SettingsPages
