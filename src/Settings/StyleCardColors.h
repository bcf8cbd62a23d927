#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Enums.h"

class QJSEngine;
class QQmlEngine;

// The colours of the Appearance page's style cards: the miniature bar's fill and its tiles'.
class StyleCardColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The miniature bar's fill: a colour, the translucent material of the glass style (drawn
    // as `color`, a tinted see-through grey), or a diagonal gradient from top left to bottom right.
    struct Preview
    {
        enum class Kind { solid, material, gradient };
        Kind kind = Kind::solid;
        QColor color;
        QColor from, to;
    };

    static Preview preview(DockStyle style);
    static QColor tile(DockStyle style);

    static StyleCardColors *create(QQmlEngine *, QJSEngine *);

    // For QML, by the style's value: the fill colour (transparent for the gradient), the
    // gradient's two ends (transparent for the others) and the tiles' colour.
    Q_INVOKABLE static QColor previewColor(int style);
    Q_INVOKABLE static bool previewIsGradient(int style);
    Q_INVOKABLE static QColor gradientFrom(int style);
    Q_INVOKABLE static QColor gradientTo(int style);
    Q_INVOKABLE static QColor tileColor(int style);

private:
    StyleCardColors() = default;
};
