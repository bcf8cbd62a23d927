#pragma once

#include <QString>

#include "Enums.h"

// What the General page's placement list shows beside each placement's title.
namespace PlacementDetail {

// On a desktop without a dock, the two placements named after it say where the bar sits instead:
// the bottom of the free screen area, or the screen's very edge.
QString title(DockPlacement placement, bool hasDock);
QString detail(DockPlacement placement, bool hasDock);  // one sentence, localized
QString symbol(DockPlacement placement);  // system symbol name

} // namespace PlacementDetail
