#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// A menu drawn by us, in top-level windows of its own (one per open submenu), so the bar's
// panel never clips it. Items have the tile menu's shape: {text, id}, {text, items: [...]},
// {separator: true}, with optional checkable/checked and enabled. One menu is open at a time;
// it closes on a choice, on Escape, on a click elsewhere in the application and when the
// focus leaves it.
class MenuPopup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened from C++")

public:
    static MenuPopup &shared();
    ~MenuPopup() override;

    // Opens `items` with its top-left corner at `at` (global, pulled inside the screen),
    // closing any menu open; `chosen` gets the id of the item chosen. `from` lends its QML
    // engine and screen.
    void open(const QVariantList &items, QPoint at, QQuickItem *from, std::function<void(const QString &)> chosen);
    void close();
    bool isOpen() const { return !m_levels.isEmpty(); }
    // The open windows, the menu first, then each submenu (tests).
    QList<QQuickWindow *> windows() const;

    // From the menu's rows: a click or Return on row `index` of level `level`, and the pointer
    // (or Right) on a row, which opens its submenu or closes a deeper one.
    Q_INVOKABLE void choose(int level, int index);
    Q_INVOKABLE void hover(int level, int index);
    // Escape or Left: closes the level (the whole menu for the first).
    Q_INVOKABLE void back(int level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MenuPopup() = default;
    struct Level
    {
        QVariantList items;
        QPointer<QQuickWindow> window;
        int submenuOf = -1; // the row of the level above it opened from
    };
    bool openLevel(const QVariantList &items, QPoint at, int parentRow);
    void closeFrom(int level);
    void focusLeft();
    QQmlEngine *engine();

    QList<Level> m_levels;
    std::function<void(const QString &)> m_chosen;
    QPointer<QQmlEngine> m_engine;
    std::unique_ptr<QQmlEngine> m_ownEngine;
    bool m_filtering = false;
};
