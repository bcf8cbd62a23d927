#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QMenu;

// A tile's own right-click menu, as a real menu window so the bar's panel never clips it.
// Items are plain data, so a tile's model can build them:
//
//     TileMenu {
//         id: menu
//         items: [{text: qsTr("Reset"), id: "reset"},
//                 {text: qsTr("Duration"), items: [{text: "5 minutes", id: "5"}, {separator: true}]}]
//         onTriggered: (id) => ...
//     }
//     TapHandler { acceptedButtons: Qt.RightButton; onTapped: menu.popup() }
class TileMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Each item is {text, id}, {text, items: [...]} for a submenu, or {separator: true}; an
    // item with checkable: true shows a tick while checked is true; enabled: false greys it out.
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)

public:
    explicit TileMenu(QObject *parent = nullptr);
    ~TileMenu() override;

    QVariantList items() const { return m_items; }
    void setItems(const QVariantList &items);

    // Opens the menu at the pointer.
    Q_INVOKABLE void popup();
    // The menu as it would open now (tests read and trigger its actions).
    QMenu *menu();

signals:
    void itemsChanged();
    void triggered(const QString &id);

private:
    void fill(QMenu *menu, const QVariantList &items);

    QVariantList m_items;
    QPointer<QMenu> m_menu;
};
