#include "Dock/HelpTips.h"

#include <QToolTip>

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
