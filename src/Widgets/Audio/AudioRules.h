#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The audio tiles' small rules, kept out of QML so tests reach them.
class AudioRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AudioRules *create(QQmlEngine *, QJSEngine *);

    // The volume slider of width `width`: the filled length, the thumb's offset, and the value
    // (a whole percent) a pointer at `x` sets, or undefined when the slider has no width.
    Q_INVOKABLE static double sliderFill(double value, double width);
    Q_INVOKABLE static double thumbOffset(double value, double width);
    Q_INVOKABLE static QVariant sliderValue(double x, double width);
    // The number beside a mixer slider: the value cut toward zero.
    Q_INVOKABLE static int shownPercent(double value);

private:
    AudioRules() = default;
};
