#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include "Bar/WidgetEnvironment.h"

class QJSEngine;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// Opens a tile's panel in a top-level window of its own, beside the tile at the bar's popover
// edge, so it may extend past the bar's panel. Keeps the list of open popovers (auto-hide asks
// it) and closes them on Escape, on a click elsewhere in the application and when they lose
// the focus.
//
//     TapHandler { onTapped: PopoverHost.toggle(tile, panel) }
//     Component { id: panel; Loader { source: "MyPanel.qml" } }
//
// Given by address through a loader, a panel and what it imports are loaded when it first
// opens rather than with the bar.
class PopoverHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool anyOpen READ anyOpen NOTIFY openChanged)

public:
    static PopoverHost &shared();
    static PopoverHost *create(QQmlEngine *, QJSEngine *);
    ~PopoverHost() override;

    // Whether any popover is on screen.
    static bool isPopoverOpen() { return shared().anyOpen(); }
    bool anyOpen() const;

    // Opens the panel for `anchor` (closing any other), or closes it when it is already open.
    // Returns the panel's root item while open, else null.
    Q_INVOKABLE QQuickItem *toggle(QQuickItem *anchor, QQmlComponent *component);
    Q_INVOKABLE QQuickItem *open(QQuickItem *anchor, QQmlComponent *component);
    Q_INVOKABLE void close(QQuickItem *anchor);
    Q_INVOKABLE void closeAll();
    Q_INVOKABLE bool isOpen(QQuickItem *anchor) const;
    // The window of the popover open for `anchor` (tests, positioning).
    QQuickWindow *windowFor(QQuickItem *anchor) const;

    // Top-left corner of a popover of `size` beside `anchor` (both global) at `edge`, kept
    // inside `screen` where it fits.
    static QPointF placement(const QRectF &anchor, const QSizeF &size, WidgetEnvironment::Edge edge,
                             const QRectF &screen, qreal gap = 6);

signals:
    void openChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PopoverHost() = default;
    struct Popover
    {
        QPointer<QQuickItem> anchor;
        QPointer<QQuickWindow> window;
        QPointer<QQuickItem> content;
    };
    void place(const Popover &popover);
    void closeAt(qsizetype index);
    qsizetype indexOf(const QQuickItem *anchor) const;

    QList<Popover> m_open;
    bool m_filtering = false;
};
