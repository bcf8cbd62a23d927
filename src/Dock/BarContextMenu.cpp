#include "Dock/BarContextMenu.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

#include "Dock/DockController.h"
#include "Dock/DockPanel.h"
#include "ServiceStandIns.h"
#include "Settings/SettingsWindowController.h"

BarContextMenu::BarContextMenu(QObject *parent)
    : QObject(parent)
{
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
    m_menu->addAction(tr("Add Widgets…"), [] { StandIn::showWidgetGallery(); });
    // No page: the window keeps the page it shows.
    m_menu->addAction(tr("Settings…"), [] { SettingsWindowController::show(); });
    // Stays hidden until the tray menu or a hot key shows it again.
    m_menu->addAction(tr("Hide Tamsel"), [] { DockController::shared().panel()->orderOut(); });
    m_menu->addSeparator();
    m_menu->addAction(tr("Quit Tamsel"), [] { QCoreApplication::quit(); });
    return m_menu;
}

void BarContextMenu::popup()
{
    menu()->popup(QCursor::pos());
}
