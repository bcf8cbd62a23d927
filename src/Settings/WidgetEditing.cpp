/*
 * Tracks whether the bar is in edit mode and turns the pointer positions of a tile drag into
 * changes of the widget order. Tiles report their screen frames into one table; each drag step
 * looks up the tile under the pointer there, may ask the store to move the dragged kind, then
 * publishes the offset that keeps the tile under the pointer. Order and active kinds are read
 * through the store's callbacks on each step, so no copy of them can go stale here. The dragged
 * tile's frame should be reported before its first step, because the grab point is derived from
 * it.
 */
#include "Settings/WidgetEditing.h"

#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "Preferences.h"

namespace {

// Half-open, so a pointer on the border between two touching tiles hits exactly one.
bool contains(const QRectF &frame, QPointF p)
{
    // With tiles spanning x 0 to 40 and 40 to 80, x = 40 fails for the first and passes for the
    // second.
    return frame.left() <= p.x() && p.x() < frame.right() && frame.top() <= p.y()
           && p.y() < frame.bottom();
}

} // namespace

WidgetEditing::Store WidgetEditing::storeFor(Preferences &prefs)
{
    // The callbacks capture the reference, not a copy, so `prefs` must outlive every object that
    // holds this store.
    return {
        [&prefs] { return prefs.widgetOrder(); },
        [&prefs] { return prefs.activeWidgets(); },
        [&prefs](WidgetKind kind, WidgetKind target) { prefs.moveWidget(kind, target); },
        [&prefs](WidgetKind kind) { prefs.toggleWidget(kind); },
    };
}

WidgetEditing::WidgetEditing(Store store, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
{
}

WidgetEditing &WidgetEditing::shared()
{
    static WidgetEditing *instance = new WidgetEditing(storeFor(Preferences::shared()));
    return *instance;
}

WidgetEditing *WidgetEditing::create(QQmlEngine *, QJSEngine *)
{
    WidgetEditing *instance = &shared();
    // Without this the QML engine counts the object returned by create() as its own and may delete
    // it, while shared() goes on handing out the same pointer.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void WidgetEditing::setGalleryWindowOpen(bool open)
{
    if (m_galleryWindowOpen == open)
        return;
    // Edit mode is either flag being set, so it is compared before and after. Opening the window
    // while the settings already show the gallery changes this flag but leaves edit mode on, and
    // editModeChanged stays silent.
    const bool wasEditing = editMode();
    m_galleryWindowOpen = open;
    emit galleryWindowOpenChanged();
    if (editMode() != wasEditing)
        emit editModeChanged();
}

void WidgetEditing::setSettingsShowsGallery(bool shows)
{
    if (m_settingsShowsGallery == shows)
        return;
    const bool wasEditing = editMode();
    m_settingsShowsGallery = shows;
    emit settingsShowsGalleryChanged();
    if (editMode() != wasEditing)
        emit editModeChanged();
}

QString WidgetEditing::draggedRaw() const
{
    return m_dragged ? rawValue(*m_dragged) : QString();
}

void WidgetEditing::setTileFrame(WidgetKind kind, const QRectF &frame)
{
    m_tileFrames.insert(kind, frame);
}

void WidgetEditing::reportFrame(const QString &kind, const QRectF &frame)
{
    if (const auto k = fromRawValue<WidgetKind>(kind))
        setTileFrame(*k, frame);
}

void WidgetEditing::reportItemFrame(const QString &kind, QQuickItem *item)
{
    const auto k = fromRawValue<WidgetKind>(kind);
    // An item outside a window has no place on the screen; the frame reported last, if there is
    // one, stays in the table.
    if (!k || !item || !item->window())
        return;
    const QPointF topLeft = item->mapToGlobal(QPointF(0, 0));
    const QPointF bottomRight = item->mapToGlobal(QPointF(item->width(), item->height()));
    // Mapping two corners instead of adding the item's size takes scaling by its parents into
    // account. A mirrored or half-turned item swaps the corners, and the negative size would make
    // contains() fail for every point without normalized().
    setTileFrame(*k, QRectF(topLeft, bottomRight).normalized());
}

std::optional<WidgetKind> WidgetEditing::targetAt(WidgetKind kind, QPointF location) const
{
    // Only tiles on the bar now, in bar order: a frame left behind by a tile that has gone
    // from the bar may overlap a current tile and must never win.
    const QList<WidgetKind> onBar = m_store.activeWidgets ? m_store.activeWidgets() : QList<WidgetKind>();
    for (WidgetKind other : onBar) {
        if (other == kind)
            continue;
        const auto it = m_tileFrames.constFind(other);
        if (it != m_tileFrames.cend() && contains(*it, location))
            return other;
    }
    return std::nullopt;
}

void WidgetEditing::dragChanged(WidgetKind kind, QPointF location, QPointF start)
{
    // An empty optional differs from every kind, so this runs on the first step. The grab point is
    // then kept for the whole drag: a start at (130, 12) on a tile at (100, 5) gives (30, 7). With
    // no frame reported, the default rect at the origin makes it equal to `start`.
    if (m_dragged != kind) {
        const QRectF frame = m_tileFrames.value(kind);
        m_grabPoint = QPointF(start.x() - frame.left(), start.y() - frame.top());
        m_dragged = kind;
        emit draggedChanged();
    }

    if (const auto target = targetAt(kind, location)) {
        const QList<WidgetKind> order = m_store.widgetOrder ? m_store.widgetOrder() : QList<WidgetKind>();
        const qsizetype i = order.indexOf(kind);
        const qsizetype j = order.indexOf(*target);
        // A kind missing from the stored order has index -1, and nothing moves.
        if (i >= 0 && j >= 0) {
            const qreal midX = m_tileFrames.value(*target).center().x();
            // The pointer must pass the target's centre in the direction of travel. Dragging right
            // over a target spanning 100 to 200 moves the tile only beyond x = 150; once the order
            // is swapped, moving back needs x below the centre, so a pointer resting at 160 does
            // not make the two tiles flip back and forth.
            if ((i > j && location.x() < midX) || (i < j && location.x() > midX)) {
                if (m_store.moveWidget)
                    m_store.moveWidget(kind, *target);
                emit widgetMoved(rawValue(kind));
            }
        }
    }

    // Relative to the slot as last reported: after a move the bar reports the new slot only
    // once it has laid itself out again, and the next step corrects the offset.
    const QRectF frame = m_tileFrames.value(kind);
    // With the grab point (30, 7), a slot at (100, 5) and the pointer at (180, 20), the offset is
    // (50, 8).
    setDragOffset(QSizeF(location.x() - m_grabPoint.x() - frame.left(),
                         location.y() - m_grabPoint.y() - frame.top()));
}

void WidgetEditing::dragChanged(const QString &kind, QPointF location, QPointF start)
{
    if (const auto k = fromRawValue<WidgetKind>(kind))
        dragChanged(*k, location, start);
}

void WidgetEditing::dragEnded()
{
    // The kind is cleared before the offset, so handlers of dragOffsetChanged already see that no
    // drag runs.
    if (m_dragged) {
        m_dragged.reset();
        emit draggedChanged();
    }
    setDragOffset(QSizeF(0, 0));
}

void WidgetEditing::removeFromBar(const QString &kind)
{
    const auto k = fromRawValue<WidgetKind>(kind);
    if (k && m_store.toggleWidget)
        m_store.toggleWidget(*k);
}

// Three x, y pairs: the control points (0.3, 0.5) and (0.05, 1.0), then the end point (1, 1). No y
// value exceeds 1, so the curve cannot overshoot, and it arrives flat because the last two share
// the same y.
QVariantList WidgetEditing::springCurve()
{
    // A cubic fit of a critically damped spring settling within the duration.
    return {0.3, 0.5, 0.05, 1.0, 1.0, 1.0};
}

void WidgetEditing::setDragOffset(QSizeF offset)
{
    if (m_dragOffset == offset)
        return;
    m_dragOffset = offset;
    emit dragOffsetChanged();
}
