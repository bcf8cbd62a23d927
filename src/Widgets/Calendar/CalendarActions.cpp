#include "Widgets/Calendar/CalendarActions.h"

#include <QJSEngine>

#include "Platform/DesktopApps.h"
#include "Platform/UrlOpener.h"

CalendarActions *CalendarActions::create(QQmlEngine *, QJSEngine *)
{
    static CalendarActions *instance = new CalendarActions(nullptr);
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void CalendarActions::openCalendar()
{
    DesktopApps::shared().openDefaultApplication(QStringLiteral("text/calendar"));
}

void CalendarActions::openLink(const QUrl &url)
{
    UrlOpener::shared().openWebLink(url);
}
