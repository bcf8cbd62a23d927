/*
 * Turns the open windows into one row per application for QML. Signals from the shared window list
 * and the resolver lead to refresh(), which has group() gather the windows by application, finds a
 * name and an icon for each group, and publishes the rows when they differ from the last ones. In
 * demo mode the constructor sets fixed rows and connects nothing, and refresh() leaves them alone.
 */
#include "Widgets/Apps/AppSwitcherModel.h"

#include <QCoreApplication>

#include "Platform/DesktopEntryCatalogue.h"
#include "Platform/WindowAppResolver.h"
#include "Support/Demo.h"
#include "Widgets/Apps/WindowIconProvider.h"

namespace {

QVariantMap itemRow(const QString &name, const QString &icon, bool active, quint64 window)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("active"), active},
            {QStringLiteral("window"), window}};
}

// The window id is 0 in these rows, which activate() ignores, so a click on a demo icon does
// nothing.
QVariantList demoItems()
{
    const auto theme = [](const char *name) { return QStringLiteral("image://appicon/") + QLatin1String(name); };
    return {itemRow(QStringLiteral("Firefox"), theme("web-browser"), true, 0),
            itemRow(QStringLiteral("Files"), theme("system-file-manager"), false, 0),
            itemRow(QStringLiteral("Terminal"), theme("utilities-terminal"), false, 0),
            itemRow(QStringLiteral("Text Editor"), theme("accessories-text-editor"), false, 0),
            itemRow(QStringLiteral("Calculator"), theme("accessories-calculator"), false, 0)};
}

} // namespace

AppSwitcherModel::AppSwitcherModel(QObject *parent)
    : QObject(parent)
{
    if (Demo::isOn()) {
        m_items = demoItems();
        return;
    }
    // Read again only when the window manager announces a change, or the installed
    // applications change what a window belongs to.
    connect(&DesktopWindows::shared(), &DesktopWindows::clientsChanged, this, &AppSwitcherModel::refresh);
    connect(&DesktopWindows::shared(), &DesktopWindows::activeWindowChanged, this, &AppSwitcherModel::refresh);
    connect(&WindowAppResolver::shared(), &WindowAppResolver::changed, this, &AppSwitcherModel::refresh);
    // The signals tell only of changes, so the windows already open are read here.
    refresh();
}

QList<AppSwitcherModel::Item> AppSwitcherModel::group(const QList<DesktopWindow> &clients,
                                                      std::optional<quint64> active, qint64 ownPid,
                                                      const std::function<QString(const DesktopWindow &)> &entryOf)
{
    QList<Item> items;
    for (const DesktopWindow &w : clients) {
        // An ownPid of 0 or less turns the filter on our own windows off.
        if (w.type != DesktopWindow::Type::Normal || w.skipTaskbar || (ownPid > 0 && w.pid == ownPid))
            continue;
        const QString entry = entryOf(w);
        const QString key = w.className.toLower();
        // A window without an entry joins only an item that has none either, even if the class is
        // the same. Classes are compared in lower case, so "XTerm" and "xterm" share one item.
        auto it = std::find_if(items.begin(), items.end(), [&](const Item &item) {
            return entry.isEmpty() ? item.entry.isEmpty() && item.className == key : item.entry == entry;
        });
        if (it == items.end()) {
            items.append({entry, key, w.id, w.id, false});
            // Appending may move the list's storage, so the iterator is taken again.
            it = items.end() - 1;
        }
        // Overwritten by each window of the group, so it ends as the last one in the order of
        // clients, while first keeps the earliest.
        it->newest = w.id;
        it->active = it->active || (active && *active == w.id);
    }
    // Cut only after the loop, so that later windows of a kept application still count towards its
    // newest and active.
    if (items.size() > maxItems)
        items.resize(maxItems);
    return items;
}

void AppSwitcherModel::refresh()
{
    if (Demo::isOn())
        return;
    DesktopWindows &windows = DesktopWindows::shared();
    QList<DesktopWindow> clients = windows.clients();
    WindowAppResolver &resolver = WindowAppResolver::shared();
    DesktopEntryCatalogue &catalogue = DesktopEntryCatalogue::shared();
    const QList<Item> grouped = group(clients, windows.activeWindow(), QCoreApplication::applicationPid(),
                                      [&](const DesktopWindow &w) { return resolver.entryFor(w); });
    QVariantList rows;
    for (const Item &item : grouped) {
        // Points into the local list, which must stay unchanged while the pointer is in use.
        const DesktopWindow *first = nullptr;
        for (const DesktopWindow &w : std::as_const(clients)) {
            if (w.id == item.first)
                first = &w;
        }
        const QString entryIcon = item.entry.isEmpty() ? QString() : catalogue.iconOf(item.entry);
        const QString icon = entryIcon.isEmpty() ? WindowIconProvider::source(item.first)
                                                 : QStringLiteral("image://appicon/") + entryIcon;
        QString name = item.entry.isEmpty() ? QString() : catalogue.nameOf(item.entry);
        // The class name comes before the title, which stands in only when the class is empty.
        if (name.isEmpty() && first)
            name = first->className.isEmpty() ? first->title : first->className;
        rows.append(itemRow(name, icon, item.active, item.newest));
    }
    // Moving the focus between two windows of one application gives equal rows and ends here
    // without a signal. The flag is compared too, because both properties share itemsChanged.
    if (rows == m_items && windows.missesWindows() == m_missesWindows)
        return;
    m_items = rows;
    m_missesWindows = windows.missesWindows();
    emit itemsChanged();
}

void AppSwitcherModel::activate(quint64 window)
{
    if (window)
        DesktopWindows::shared().activate(window);
}
