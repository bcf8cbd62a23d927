/*
 * Shows and hides Qt's tooltip for QML at a global screen position; an empty text is ignored and
 * leaves a visible tip alone.
 */
#include "Dock/HelpTips.h"

#include <QToolTip>

#include "Support/QmlSupport.h"

HelpTips *HelpTips::create(QQmlEngine *, QJSEngine *)
{
    static HelpTips instance;
    return qmlSingleton(instance);
}

void HelpTips::show(QPointF globalPoint, const QString &text)
{
    if (text.isEmpty())
        return;
    QToolTip::showText(globalPoint.toPoint(), text);
}

void HelpTips::hide()
{
    QToolTip::hideText();
}
