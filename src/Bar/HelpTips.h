#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// Help texts in tooltip windows of their own, which may extend past the bar's panel.
class HelpTips : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static HelpTips &shared();
    static HelpTips *create(QQmlEngine *, QJSEngine *);
    ~HelpTips() override;

    // Shows `text`, as written, centred below `globalPoint`; `from` lends its QML engine.
    Q_INVOKABLE void show(QPointF globalPoint, const QString &text, QQuickItem *from);
    Q_INVOKABLE void hide();
    // The tooltip's window while one shows (tests).
    QQuickWindow *window() const { return m_window; }

private:
    HelpTips() = default;
    QPointer<QQuickWindow> m_window;
};
