/*
 * Chooses the words and the symbol name for each placement of the bar. title and detail test the
 * case of a desktop without a dock first, because only aboveDock and bottomEdge read differently
 * there; what is left goes to the shared SettingEnums title or to the switch in detail. symbol
 * depends on the placement alone. The texts are looked up on each call, so a translator installed
 * later shows up the next time they are asked for.
 */
#include "Settings/PlacementDetail.h"

#include <QCoreApplication>

#include "SettingEnums.h"

namespace PlacementDetail {

namespace {
// Not named tr: lupdate skips marked texts inside a call of that name.
QString translated(const char *text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below; with another context
    // the lookup finds nothing and the English text comes back.
    return QCoreApplication::translate("PlacementDetail", text);
}
} // namespace

QString title(DockPlacement placement, bool hasDock)
{
    if (!hasDock && placement == DockPlacement::aboveDock)
        return translated(QT_TRANSLATE_NOOP("PlacementDetail", "Bottom of screen"));
    if (!hasDock && placement == DockPlacement::bottomEdge)
        return translated(QT_TRANSLATE_NOOP("PlacementDetail", "Bottom edge"));
    // With a dock this covers all placements; without one, only those whose name does not mention
    // the dock's place.
    return SettingEnums::title(placement);
}

QString detail(DockPlacement placement, bool hasDock)
{
    if (!hasDock && placement == DockPlacement::aboveDock)
        return translated(QT_TRANSLATE_NOOP("PlacementDetail", "Sits at the bottom of the screen, above any panel there."));
    if (!hasDock && placement == DockPlacement::bottomEdge)
        return translated(QT_TRANSLATE_NOOP("PlacementDetail", "Sits on the screen's very bottom edge, covering any panel there."));
    // aboveDock and bottomEdge get here only when there is a dock, so their sentences may speak of
    // it. Without a default label, a compiler that warns about unhandled enumerators can point out
    // a new placement.
    switch (placement) {
    case DockPlacement::aboveDock:
        return translated(QT_TRANSLATE_NOOP("PlacementDetail", "Sits just above the desktop's dock."));
    case DockPlacement::bottomEdge:
        return translated(QT_TRANSLATE_NOOP("PlacementDetail",
                                    "Takes the dock's place at the bottom edge — set the dock to hide automatically."));
    case DockPlacement::top:
        return translated(QT_TRANSLATE_NOOP("PlacementDetail", "Just below the top panel at the top of the screen."));
    case DockPlacement::left:
        return translated(QT_TRANSLATE_NOOP("PlacementDetail", "Along the left edge; widgets arrange themselves in columns."));
    case DockPlacement::right:
        return translated(QT_TRANSLATE_NOOP("PlacementDetail", "Along the right edge; widgets arrange themselves in columns."));
    case DockPlacement::free:
        return translated(QT_TRANSLATE_NOOP("PlacementDetail", "Floats freely — drag it anywhere by its grip."));
    case DockPlacement::freeform:
        return translated(QT_TRANSLATE_NOOP("PlacementDetail", "Floats freely, and you resize it by dragging its edges."));
    }
    // Reached only by a number cast to DockPlacement that matches no enumerator.
    return {};
}

QString symbol(DockPlacement placement)
{
    switch (placement) {
    case DockPlacement::aboveDock: return QStringLiteral("dock.rectangle");
    case DockPlacement::bottomEdge: return QStringLiteral("rectangle.bottomthird.inset.filled");
    case DockPlacement::top: return QStringLiteral("rectangle.topthird.inset.filled");
    case DockPlacement::left: return QStringLiteral("rectangle.lefthalf.inset.filled");
    case DockPlacement::right: return QStringLiteral("rectangle.righthalf.inset.filled");
    case DockPlacement::free: return QStringLiteral("macwindow.on.rectangle");
    case DockPlacement::freeform: return QStringLiteral("arrow.up.left.and.arrow.down.right");
    }
    return {};
}

} // namespace PlacementDetail
