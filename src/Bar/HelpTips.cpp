#include "Bar/HelpTips.h"

#include <QTextDocument>
#include <QToolTip>

#include "Support/QmlSupport.h"

HelpTips *HelpTips::create(QQmlEngine *, QJSEngine *)
{
    static HelpTips instance;
    return qmlSingleton(instance);
}

QString HelpTips::shownText(const QString &text)
{
    // The tooltip reads anything that looks like markup as rich text (event titles and bookmark
    // names reach it): such text is handed over escaped, the rest as it is.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

void HelpTips::show(QPointF globalPoint, const QString &text)
{
    if (text.isEmpty())
        return;
    QToolTip::showText(globalPoint.toPoint(), shownText(text));
}

void HelpTips::hide()
{
    QToolTip::hideText();
}
