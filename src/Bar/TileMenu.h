#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A tile's own right-click menu, in windows of its own so the bar's panel never clips it.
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

signals:
    void itemsChanged();
    void triggered(const QString &id);

private:
    QVariantList m_items;
};
