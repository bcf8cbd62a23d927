#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

class QJSEngine;
class QQmlEngine;

// The figures, colours and chart geometry of the system tiles and the detail panel, kept out
// of QML so they are tested here. Texts follow the process locale.
class SystemFormats : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SystemFormats *create(QQmlEngine *, QJSEngine *);

    // The colours the tiles name.
    static const QColor green, yellow, red, orange, blue, cyan, purple, indigo, teal, gray;

    // fraction x 100 to a whole number, halves away from zero; 0 for what is not a number.
    Q_INVOKABLE static int wholePercent(double fraction);
    // wholePercent followed by "%", the same in every language: "13%".
    Q_INVOKABLE static QString percent(double fraction);
    // A percentage without decimals written the locale's way ("24 %", "%24").
    Q_INVOKABLE static QString localePercent(double fraction);

    // A count of bytes in decimal units (1 kB = 1000 bytes).
    Q_INVOKABLE static QString fileBytes(double bytes);
    // A count of bytes in binary units (1 KB = 1024 bytes), as memory is counted.
    Q_INVOKABLE static QString memoryBytes(double bytes);
    // Bytes per second, truncated to whole bytes, in decimal units, followed by "/s".
    Q_INVOKABLE static QString rate(double bytesPerSecond);

    // The processor gauge: below 0.5 the tint (else green), below 0.8 the tint (else
    // yellow), from 0.8 red whatever the tint. An invalid tint means none.
    Q_INVOKABLE static QColor cpuTint(double load, const QColor &widgetTint);
    // A core's bar: green below 0.5, yellow below 0.8, else red.
    Q_INVOKABLE static QColor loadColor(double load);
    // "battery.100.bolt" while charging, else "battery." and the level's step.
    Q_INVOKABLE static QString batterySymbol(int level, bool charging);

    // A line chart's points: spread across the width, each value clamped to 0...1 from the
    // bottom edge to the top; none for fewer than two values.
    Q_INVOKABLE static QList<QPointF> chartPoints(const QList<qreal> &values, qreal width, qreal height);
    // The shared scale of the two network lines: their largest value, at least 1.
    Q_INVOKABLE static double networkScale(const QList<qreal> &download, const QList<qreal> &upload);
    Q_INVOKABLE static QList<qreal> scaled(const QList<qreal> &values, double scale);

    // A core bar's height: the load's share of `full`, never below 2.
    Q_INVOKABLE static qreal coreBarHeight(double load, qreal full);
    // The filled width of a usage bar: `value` clamped to 0...1 of `width`.
    Q_INVOKABLE static qreal usageWidth(double value, qreal width);

    // Time since boot in at most two units, narrow ("3d 4h", "5h 12m"); "—" without a value.
    Q_INVOKABLE static QString uptime(double seconds);
    // Each load average with two decimals in the locale's way, joined by single spaces.
    static QString loadAverageText(const std::array<double, 3> &load);

private:
    SystemFormats() = default;
};
