#include "Bar/BarContextMenu.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

#include "Bar/BarActions.h"
#include "Support/QmlSupport.h"

BarContextMenu &BarContextMenu::shared()
{
    // Never destroyed: its menu must not outlive the application object.
    static BarContextMenu *instance = new BarContextMenu;
    return *instance;
}

BarContextMenu *BarContextMenu::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}

BarContextMenu::~BarContextMenu()
{
    delete m_menu;
}

QMenu *BarContextMenu::menu()
{
    if (m_menu)
        return m_menu;
    m_menu = new QMenu;
    m_menu->addAction(tr("Add Widgets…"), [] { BarActions::showGallery(); });
    m_menu->addAction(tr("Settings…"), [] { BarActions::showSettings(); });
    m_menu->addAction(tr("Hide Tamsel"), [] { BarActions::hideBar(); });
    m_menu->addSeparator();
    m_menu->addAction(tr("Quit Tamsel"), [] { QCoreApplication::quit(); });
    return m_menu;
}

void BarContextMenu::popup()
{
    menu()->popup(QCursor::pos());
}
