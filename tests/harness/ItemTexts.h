#pragma once

#include <QQuickItem>
#include <QStringList>

// The texts shown by the visible Text items under an item, in tree order; symbol glyphs (Text
// items of their own type) are left out.
inline QStringList itemTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item || !item->isVisible())
        return texts;
    if (QByteArray(item->metaObject()->className()).startsWith("QQuickText"))
        texts.append(item->property("text").toString());
    for (QQuickItem *child : item->childItems())
        texts.append(itemTexts(child));
    return texts;
}
