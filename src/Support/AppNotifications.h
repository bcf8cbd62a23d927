#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Enums.h"

class QJSEngine;
class QQmlEngine;

// The application's own notifications, one signal each, posted and delivered on the main
// thread. Tiles on the bar listen while they exist; nobody listening is not an error.
class AppNotifications : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The name the open-widget notification goes by.
    static inline const QString openWidgetName = QStringLiteral("TamselOpenWidget");

    static AppNotifications &shared();
    static AppNotifications *create(QQmlEngine *, QJSEngine *);

    // Asks the tile of `kind` to open its panel.
    void postOpenWidget(WidgetKind kind);

signals:
    // The kind's raw value; each tile ignores every kind but its own.
    void openWidget(const QString &kind);

private:
    // Private, so that QML takes the shared instance from create().
    explicit AppNotifications(QObject *parent) : QObject(parent) {}
};
