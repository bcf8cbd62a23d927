/*
 * Lets QML open the calendar program and meeting links through one shared object.
 */
#include "Widgets/Calendar/CalendarActions.h"

#include "Platform/DesktopApps.h"
#include "Platform/UrlOpener.h"
#include "Support/QmlSupport.h"

CalendarActions *CalendarActions::create(QQmlEngine *, QJSEngine *)
{
    // The private constructor leaves this static as the one instance, whichever engine asks.
    static CalendarActions instance;
    return qmlSingleton(instance);
}

void CalendarActions::openCalendar()
{
    DesktopApps::shared().openDefaultApplication(QStringLiteral("text/calendar"));
}

void CalendarActions::openLink(const QUrl &url)
{
    UrlOpener::shared().openWebLink(url);
}
