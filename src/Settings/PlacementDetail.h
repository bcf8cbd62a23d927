#pragma once

#include <QString>

#include "Enums.h"

// What the General page's placement list shows beside each placement's title.
namespace PlacementDetail {

QString detail(DockPlacement placement);  // one sentence, localized
QString symbol(DockPlacement placement);  // system symbol name

} // namespace PlacementDetail
