#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

// One entry of a menu that another process draws (the tray's): plain data, so the menu can be
// built, read and run without any window.
struct MenuItem
{
    enum class Kind { Action, Separator, Submenu };
    enum class Toggle { None, Check, Radio };

    Kind kind = Kind::Action;
    QString text; // as shown: no mnemonic markers
    QKeySequence shortcut;
    bool enabled = true;
    bool visible = true;
    Toggle toggle = Toggle::None;
    bool checked = false;
    std::function<void()> action;
    QList<MenuItem> children; // a submenu's entries

    static MenuItem separator()
    {
        MenuItem item;
        item.kind = Kind::Separator;
        return item;
    }
    static MenuItem submenu(QString text, QList<MenuItem> children)
    {
        MenuItem item;
        item.kind = Kind::Submenu;
        item.text = std::move(text);
        item.children = std::move(children);
        return item;
    }
    static MenuItem command(QString text, std::function<void()> action, QKeySequence shortcut = {})
    {
        MenuItem item;
        item.text = std::move(text);
        item.action = std::move(action);
        item.shortcut = std::move(shortcut);
        return item;
    }
};
