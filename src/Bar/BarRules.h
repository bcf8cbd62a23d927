#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "Enums.h"

class QJSEngine;
class QQmlEngine;

// The bar's sizing, look and chrome rules, kept out of QML so tests reach them. Placements,
// styles and accents are passed as their enumeration values.
class BarRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static BarRules &shared();
    static BarRules *create(QQmlEngine *, QJSEngine *);

    // Tile chrome: the content shrinks to fit the width cap and the plate's height, but never
    // below half its size.
    Q_INVOKABLE qreal tileScale(QSizeF natural, qreal maxWidth, qreal horizontalPadding) const;
    // The plate behind a tile: the scheme's foreground as a veil.
    Q_INVOKABLE QColor plateColor(bool darkScheme, bool hovering) const;

    // Look per style.
    Q_INVOKABLE bool isDarkScheme(int style, bool systemDark) const;
    Q_INVOKABLE QColor barFill(int style, const QColor &accent, bool tintBar) const;
    // Drawn over the fill; transparent when there is none.
    Q_INVOKABLE QColor barTintOverlay(int style, const QColor &accent, bool tintBar) const;
    Q_INVOKABLE qreal shadowOpacity(int style) const;
    Q_INVOKABLE QColor accentColor(int accent) const;
    // A WidgetEnvironment::Edge.
    Q_INVOKABLE int popoverEdge(int placement) const;
    Q_INVOKABLE bool isVertical(int placement) const;
    Q_INVOKABLE bool isFreelyMovable(int placement) const;

    // Sizes.
    Q_INVOKABLE qreal barScale(int placement, qreal userScale, QSizeF inner, QSizeF available) const;
    Q_INVOKABLE QSizeF scrollLimit(int placement, qreal userScale, QSizeF available) const;
    // The free-form box from the stored size (a size, or anything else for none).
    Q_INVOKABLE QSizeF freeformBox(const QVariant &stored) const;
    Q_INVOKABLE qreal freeformFactor(QSizeF box, QSizeF natural) const;
    Q_INVOKABLE QSizeF reportedSize(QSizeF inner, qreal scale) const;

    // The scrolling strip.
    Q_INVOKABLE qreal stripOverflow(qreal natural, qreal limit, bool isOn) const;
    Q_INVOKABLE qreal stripOffset(qreal offset, qreal overflow) const;
    // Whether an end fades: only while content is hidden beyond it.
    Q_INVOKABLE bool fadesLeading(qreal shownOffset, qreal overflow) const;
    Q_INVOKABLE bool fadesTrailing(qreal shownOffset, qreal overflow) const;

    // Shared widget pieces.
    // A widget's own colour, replaced by the tint when widgets are tinted (a valid colour).
    Q_INVOKABLE QColor accentTinted(const QColor &widgetTint, const QColor &fallback) const;
    // The extra pages of the stocks and projects widgets cannot be removed on their own.
    Q_INVOKABLE bool isExtraPage(const QString &kind) const;
    Q_INVOKABLE QString kindTitle(const QString &kind) const;
    Q_INVOKABLE QString kindSymbol(const QString &kind) const;
    Q_INVOKABLE bool systemIsDark() const;
    // A colour setting that may be none: an invalid colour for anything but a colour.
    Q_INVOKABLE QColor colorOrNone(const QVariant &value) const;
    Q_INVOKABLE qreal ringEnd(qreal value) const;
    // A share (0...1) of a gauge `pixels` long, rounded to whole pixels of it: a move that shows
    // no different pixel leaves the drawn value equal, so it draws no frame. NaN stays NaN and
    // a gauge of no length keeps the share as it is.
    Q_INVOKABLE qreal pixelShare(qreal share, qreal pixels) const;
    // Whether a gauge's move from one sample to the next animates: only steps of a tenth of its
    // full scale or more. Each animation frame redraws the whole bar, and the usual
    // sample-to-sample jitter would otherwise keep it drawing for a fifth of every second.
    Q_INVOKABLE bool animatesStep(qreal from, qreal to, qreal fullScale) const;
    Q_INVOKABLE QList<QPointF> sparklinePoints(const QList<qreal> &values, qreal width, qreal height) const;

private:
    BarRules() = default;
};
