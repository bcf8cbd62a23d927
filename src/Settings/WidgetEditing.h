#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "Enums.h"

class QJSEngine;
class QQmlEngine;
class Preferences;


// The bar's shared edit state: whether a gallery is on screen (edit mode) and the drag of a
// tile that reorders the bar. Nothing of it is stored.
class WidgetEditing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool galleryWindowOpen READ galleryWindowOpen WRITE setGalleryWindowOpen NOTIFY galleryWindowOpenChanged)
    Q_PROPERTY(bool settingsShowsGallery READ settingsShowsGallery WRITE setSettingsShowsGallery NOTIFY settingsShowsGalleryChanged)
    Q_PROPERTY(bool editMode READ editMode NOTIFY editModeChanged)
    // Raw value of the dragged kind; empty while no drag runs.
    Q_PROPERTY(QString dragged READ draggedRaw NOTIFY draggedChanged)
    Q_PROPERTY(QSizeF dragOffset READ dragOffset NOTIFY dragOffsetChanged)
    // The spring with which moves and the drop animate (critically damped, no overshoot),
    // as a duration and an easing curve for Easing.BezierSpline.
    Q_PROPERTY(int springDuration READ springDuration CONSTANT)
    Q_PROPERTY(int removeSpringDuration READ removeSpringDuration CONSTANT)
    Q_PROPERTY(QVariantList springCurve READ springCurve CONSTANT)

public:
    // What the edit state needs of the settings store; the shared instance uses Preferences.
    struct Store
    {
        std::function<QList<WidgetKind>()> widgetOrder;
        std::function<QList<WidgetKind>()> activeWidgets;
        std::function<void(WidgetKind kind, WidgetKind target)> moveWidget;
        std::function<void(WidgetKind kind)> toggleWidget;
    };

    static Store storeFor(Preferences &prefs);

    explicit WidgetEditing(Store store, QObject *parent = nullptr);

    static WidgetEditing &shared();
    static WidgetEditing *create(QQmlEngine *, QJSEngine *);

    bool galleryWindowOpen() const { return m_galleryWindowOpen; }
    void setGalleryWindowOpen(bool open);
    bool settingsShowsGallery() const { return m_settingsShowsGallery; }
    void setSettingsShowsGallery(bool shows);
    bool editMode() const { return m_galleryWindowOpen || m_settingsShowsGallery; }

    std::optional<WidgetKind> dragged() const { return m_dragged; }
    QString draggedRaw() const;
    QSizeF dragOffset() const { return m_dragOffset; }
    QPointF grabPoint() const { return m_grabPoint; }
    const QHash<WidgetKind, QRectF> &tileFrames() const { return m_tileFrames; }

    // A tile's slot in the bar's layout, in global (screen) coordinates, y downwards.
    void setTileFrame(WidgetKind kind, const QRectF &frame);
    // One step of a drag of the tile of `kind`: the pointer is at `location`, the drag began
    // at `start`, both in global coordinates.
    void dragChanged(WidgetKind kind, QPointF location, QPointF start);

    // For the bar's tiles, which name kinds by raw value. Unknown kinds are ignored.
    Q_INVOKABLE void reportFrame(const QString &kind, const QRectF &frame);
    // Reports the item's bounds mapped to the screen.
    Q_INVOKABLE void reportItemFrame(const QString &kind, QQuickItem *item);
    Q_INVOKABLE void dragChanged(const QString &kind, QPointF location, QPointF start);
    Q_INVOKABLE void dragEnded();
    // The remove control of a tile: takes the kind off the bar.
    Q_INVOKABLE void removeFromBar(const QString &kind);

    static int springDuration() { return 350; }
    static int removeSpringDuration() { return 420; }
    static QVariantList springCurve();

signals:
    void galleryWindowOpenChanged();
    void settingsShowsGalleryChanged();
    void editModeChanged();
    void draggedChanged();
    void dragOffsetChanged();
    // A drag step moved `kind` in the bar order; the bar animates the tiles into their slots.
    void widgetMoved(const QString &kind);

private:
    std::optional<WidgetKind> targetAt(WidgetKind kind, QPointF location) const;
    void setDragOffset(QSizeF offset);

    Store m_store;
    bool m_galleryWindowOpen = false;
    bool m_settingsShowsGallery = false;
    std::optional<WidgetKind> m_dragged;
    QSizeF m_dragOffset{0, 0};
    QHash<WidgetKind, QRectF> m_tileFrames;
    QPointF m_grabPoint{0, 0};
};
