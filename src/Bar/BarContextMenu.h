#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickItem;

// The bar's right-click menu, in windows of its own so the bar's panel never clips it.
class BarContextMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static BarContextMenu &shared();
    static BarContextMenu *create(QQmlEngine *, QJSEngine *);
    ~BarContextMenu() override;

    // Opens the menu at the pointer; `from` lends it its engine and screen.
    Q_INVOKABLE void popup(QQuickItem *from = nullptr);
    // The items as the menu shows them, in the tile menu's shape.
    QVariantList items() const;
    // Runs the item of `id` (a choice in the menu).
    void trigger(const QString &id);

private:
    BarContextMenu() = default;
};
