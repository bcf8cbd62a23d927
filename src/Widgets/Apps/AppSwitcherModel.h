#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "Platform/DesktopWindows.h"

// The app switcher: one icon per application with a normal window on the task bar, in the
// window manager's order, our own left out, the first seven; a dot on the active one.
class AppSwitcherModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {name, icon (an image source), active, window}
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    // The desktop keeps its windows to itself (a Wayland session without a shared list): the
    // tile says so rather than stay empty.
    Q_PROPERTY(bool missesWindows READ missesWindows NOTIFY itemsChanged)

public:
    static constexpr int maxItems = 7;

    explicit AppSwitcherModel(QObject *parent = nullptr);

    QVariantList items() const { return m_items; }
    bool missesWindows() const { return m_missesWindows; }
    // Reads the windows again (on each change the window manager announces).
    Q_INVOKABLE void refresh();
    // Brings the application of this item to the front (its newest window).
    Q_INVOKABLE void activate(quint64 window);

    struct Item
    {
        QString entry;     // the entry's identity, or empty
        QString className; // grouping key of windows without an entry
        quint64 newest = 0;
        quint64 first = 0; // its oldest window, whose icon stands for it without an entry
        bool active = false;
    };
    // One item per application (its entry, else its WM_CLASS class), in order of first appearance.
    static QList<Item> group(const QList<DesktopWindow> &clients, std::optional<quint64> active, qint64 ownPid,
                             const std::function<QString(const DesktopWindow &)> &entryOf);

signals:
    void itemsChanged();

private:
    QVariantList m_items;
    bool m_missesWindows = false;
};
