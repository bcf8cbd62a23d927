#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Drawing rules of the weather tiles: the dashed arc of the sun and moon tile in the item's own
// coordinates, and the colours that stand in for many-coloured symbols.
class WeatherDrawing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static WeatherDrawing *create(QQmlEngine *, QJSEngine *);

    // 41 points from the bottom-left to the bottom-right corner, 6 below the top at the middle.
    Q_INVOKABLE static QList<QPointF> points(double width, double height);
    // The marker's centre: on the arc at the progress held within 0 … 1.
    Q_INVOKABLE static QPointF marker(double progress, double width, double height);
    // Strictly between the ends: the sun or moon glows.
    Q_INVOKABLE static bool aboveHorizon(double progress);
    // A colour for a weather symbol; invalid: the foreground colour.
    Q_INVOKABLE static QColor symbolColor(const QString &symbol);

private:
    WeatherDrawing() = default;
};
