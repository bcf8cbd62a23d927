#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QMenu;
class QQmlEngine;

// The bar's right-click menu. A real menu window, so it is never clipped by the bar's panel.
class BarContextMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static BarContextMenu &shared();
    static BarContextMenu *create(QQmlEngine *, QJSEngine *);
    ~BarContextMenu() override;

    // Opens the menu at the pointer.
    Q_INVOKABLE void popup();
    // The menu, built on first use (tests read its items).
    QMenu *menu();

private:
    BarContextMenu() = default;

    QPointer<QMenu> m_menu;
};
