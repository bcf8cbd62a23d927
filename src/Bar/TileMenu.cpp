#include "Bar/TileMenu.h"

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

void TileMenu::setItems(const QVariantList &items)
{
    m_items = items;
    // Rebuilt at the next opening, so the texts are current.
    delete m_menu;
    emit itemsChanged();
}

QMenu *TileMenu::menu()
{
    if (!m_menu) {
        m_menu = new QMenu;
        fill(m_menu, m_items);
    }
    return m_menu;
}

void TileMenu::fill(QMenu *menu, const QVariantList &items)
{
    for (const QVariant &entry : items) {
        const QVariantMap item = entry.toMap();
        if (item.value(QStringLiteral("separator")).toBool()) {
            menu->addSeparator();
            continue;
        }
        const QString text = item.value(QStringLiteral("text")).toString();
        if (item.contains(QStringLiteral("items"))) {
            fill(menu->addMenu(text), item.value(QStringLiteral("items")).toList());
            continue;
        }
        const QString id = item.value(QStringLiteral("id")).toString();
        QAction *action = menu->addAction(text, this, [this, id] { emit triggered(id); });
        action->setCheckable(item.value(QStringLiteral("checkable")).toBool());
        action->setChecked(item.value(QStringLiteral("checked")).toBool());
        action->setEnabled(item.value(QStringLiteral("enabled"), true).toBool());
    }
}

void TileMenu::popup()
{
    menu()->popup(QCursor::pos());
}
