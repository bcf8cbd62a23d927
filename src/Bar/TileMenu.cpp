/*
 * Keeps a tile's menu items and hands them to the shared MenuPopup, passing the id chosen there on
 * as a signal.
 */
#include "Bar/TileMenu.h"

#include <QCursor>
#include <QPointer>
#include <QQuickItem>

#include "Bar/MenuPopup.h"

TileMenu::TileMenu(QObject *parent)
    : QObject(parent)
{
}

TileMenu::~TileMenu() = default;

void TileMenu::setItems(const QVariantList &items)
{
    m_items = items;
    // Emitted even when the new list equals the old one.
    emit itemsChanged();
}

void TileMenu::popup()
{
    QPointer<TileMenu> self(this);
    MenuPopup::shared().open(m_items, QCursor::pos(), qobject_cast<QQuickItem *>(parent()),
                             [self](const QString &id) {
                                 // The tile may be gone by the time a choice is made.
                                 if (self)
                                     emit self->triggered(id);
                             });
}
