#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QMenu;

// A tile's own right-click menu, a real menu window like the bar's:
//
//     TapHandler {
//         acceptedButtons: Qt.RightButton
//         onTapped: TileMenu.popup([qsTr("Show in Folder"), qsTr("Remove")], i => ...)
//     }
//
// `chosen` gets the index of the item picked; nothing happens when the menu is dismissed.
class TileMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TileMenu(QObject *parent = nullptr);
    ~TileMenu() override;

    Q_INVOKABLE void popup(const QStringList &items, const QJSValue &chosen);
    // The menu last shown (tests pick its items).
    QMenu *menu() const;

private:
    QPointer<QMenu> m_menu;
};
