#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Help texts as real tooltip windows, which may extend past the bar's panel.
class HelpTips : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static HelpTips *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void show(QPointF globalPoint, const QString &text);
    Q_INVOKABLE void hide();
    // What the tooltip is given for `text`, which it shows as written.
    static QString shownText(const QString &text);

private:
    HelpTips() = default;
};
