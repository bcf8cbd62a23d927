#pragma once

#include <QString>

#include <optional>

#include "Enums.h"

// The catalogue of widget kinds: what the gallery, the bar and the settings show for each.
namespace WidgetKinds {

constexpr int count = 94;

QString title(WidgetKind kind);   // localized, but "AirPods" and "VPN"
QString symbol(WidgetKind kind);  // system symbol name, mapped to a glyph by the icon table
WidgetCategory category(WidgetKind kind);
// Index among stocks, stocksPage2...4 / projects, projectsPage2...6; nothing for other kinds.
std::optional<int> stockPage(WidgetKind kind);
std::optional<int> projectPage(WidgetKind kind);

QString title(WidgetCategory category);
QString symbol(WidgetCategory category);

} // namespace WidgetKinds
