/*
 * Builds a new menu for every popup, deleting the previous one first, and passes the picked row's
 * index to the script's callback.
 */
#include "Dock/TileMenu.h"

#include <QCursor>
#include <QMenu>

TileMenu::TileMenu(QObject *parent)
    : QObject(parent)
{
}

TileMenu::~TileMenu()
{
    delete m_menu;
}

void TileMenu::popup(const QStringList &items, const QJSValue &chosen)
{
    delete m_menu;
    m_menu = new QMenu;
    for (qsizetype i = 0; i < items.size(); ++i) {
        m_menu->addAction(items.at(i), this, [chosen, i]() mutable {
            // A value that is not a function is tolerated: the menu still opens, and picking a row
            // does nothing.
            if (chosen.isCallable())
                chosen.call({QJSValue(int(i))});
        });
    }
    m_menu->popup(QCursor::pos());
}

QMenu *TileMenu::menu() const
{
    return m_menu;
}
