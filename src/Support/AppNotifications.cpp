/*
 * Provides the one notification object for C++ and QML; the application is its parent, so shared()
 * should first be called once that exists.
 */
#include "Support/AppNotifications.h"

#include <QCoreApplication>
#include <QJSEngine>

AppNotifications &AppNotifications::shared()
{
    static AppNotifications *instance = new AppNotifications(QCoreApplication::instance());
    return *instance;
}

AppNotifications *AppNotifications::create(QQmlEngine *, QJSEngine *)
{
    AppNotifications *instance = &shared();
    // Keeps the QML engine from deleting an object that C++ still uses.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void AppNotifications::postOpenWidget(WidgetKind kind)
{
    emit openWidget(rawValue(kind));
}
