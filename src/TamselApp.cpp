/*
 * Ties the tray icon to the setting that shows it and queues the start of the delegate. One
 * function creates or removes the icon, both at construction and on each change of the setting.
 * The menu is built on first need and kept while the icon is off, and its changes are copied into
 * the tray item. For a tray that draws no menus, the same items become popup rows whose ids lead
 * back to the actions.
 */
#include "TamselApp.h"

#include <QDBusConnection>
#include <QPainter>

#include "AppDelegate.h"
#include "Bar/MenuPopup.h"
#include "Platform/AppId.h"
#include "Platform/Installation.h"
#include "Platform/StatusNotifierItem.h"
#include "Preferences.h"
#include "TrayMenu.h"

namespace {

// The tray menu in the shape of the menus we draw ourselves, each item's id its path of rows.
QVariantList popupItems(const QList<MenuItem> &items, const QString &prefix = {})
{
    QVariantList rows;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const MenuItem &item = items[i];
        if (!item.visible)
            continue;
        if (item.kind == MenuItem::Kind::Separator) {
            rows.append(QVariantMap{{QStringLiteral("separator"), true}});
            continue;
        }
        // The index counts hidden items and separators too, so it matches the list that actionAt
        // walks: with row 1 hidden, the next row is still "2". Rows of a submenu extend the path,
        // as in "1/0".
        const QString id = prefix + QString::number(i);
        QVariantMap row{{QStringLiteral("text"), item.text}, {QStringLiteral("id"), id},
                        {QStringLiteral("enabled"), item.enabled}};
        if (item.kind == MenuItem::Kind::Submenu)
            row.insert(QStringLiteral("items"), popupItems(item.children, id + QLatin1Char('/')));
        if (item.toggle != MenuItem::Toggle::None) {
            row.insert(QStringLiteral("checkable"), true);
            row.insert(QStringLiteral("checked"), item.checked);
        }
        rows.append(row);
    }
    return rows;
}

// Follows a path made by popupItems: "1/2" goes to row 1, then to its child 2. A part that is no
// number or out of range, also an empty id, gives an empty function, which the caller tests before
// calling. The action is returned as a copy, so it outlives a rebuild of the items.
std::function<void()> actionAt(const QList<MenuItem> &items, const QString &id)
{
    const QList<MenuItem> *level = &items;
    const QStringList path = id.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < path.size(); ++i) {
        bool ok = false;
        const int row = path[i].toInt(&ok);
        if (!ok || row < 0 || row >= level->size())
            return {};
        if (i + 1 == path.size())
            return (*level)[row].action;
        level = &(*level)[row].children;
    }
    return {};
}

} // namespace

TamselApp::TamselApp(Preferences &prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_delegate(std::make_unique<AppDelegate>())
{
    connect(&m_prefs, &Preferences::showMenuBarIconChanged, this,
            &TamselApp::updateTrayIcon);
    updateTrayIcon();
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the full types.
TamselApp::~TamselApp() = default;

void TamselApp::launch()
{
    QMetaObject::invokeMethod(
        m_delegate.get(), [d = m_delegate.get()] { d->applicationDidFinishLaunching(); },
        Qt::QueuedConnection);
}

void TamselApp::updateTrayIcon()
{
    if (!m_prefs.showMenuBarIcon()) {
        // Removing the icon also takes it off the tray host.
        m_tray.reset();
        return;
    }
    // An icon that exists already is kept, so a repeated call does not register a second one.
    if (m_tray)
        return;
    if (!m_menu)
        m_menu = std::make_unique<TrayMenu>(m_prefs);
    m_tray = std::make_unique<StatusNotifierItem>(
        QDBusConnection::sessionBus(),
        StatusNotifierItem::Description{AppId::desktopId(), tr("Tamsel"), trayIconName(), iconPictures()});
    StatusNotifierItem *tray = m_tray.get();
    tray->menu().setItems(m_menu->items());
    // The tray item is the context of this connection, so removing the icon also ends it and the
    // captured pointer is not used afterwards.
    connect(m_menu.get(), &TrayMenu::changed, tray, [this, tray] { tray->menu().setItems(m_menu->items()); });
    // A tray that draws no menus of its own asks the program to show one at the icon.
    tray->onContextMenu = [this](QPoint at) {
        MenuPopup::shared().open(popupItems(m_menu->items()), at, nullptr, [this](const QString &id) {
            if (const std::function<void()> action = actionAt(m_menu->items(), id))
                action();
        });
    };
}

// The installed program's symbolic icon, which the tray colours to match its panel; a build
// tree's program has no icon in the theme and is drawn.
QString TamselApp::trayIconName()
{
    return Installation::runsInstalled() ? AppId::desktopId() + QStringLiteral("-symbolic") : QString();
}

QList<QImage> TamselApp::iconPictures()
{
    QList<QImage> pictures;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QImage pixmap(size, size, QImage::Format_ARGB32_Premultiplied);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        const qreal pen = std::max<qreal>(1, s / 14);
        p.setPen(QPen(Qt::white, pen));
        p.setBrush(Qt::NoBrush);
        // Measures scale with the size: at 48 the pen is about 3.4 and the frame runs from y 7.68
        // to 40.32. The bar below starts at 30.72 and is 4.8 high, so it stays inside the frame.
        const QRectF screen(pen, s * 0.16, s - 2 * pen, s * 0.68);
        p.drawRoundedRect(screen, s * 0.1, s * 0.1);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const QRectF bar(screen.left() + s * 0.2, screen.bottom() - s * 0.2, screen.width() - s * 0.4,
                         s * 0.1);
        p.drawRoundedRect(bar, s * 0.04, s * 0.04);
        p.end();
        pictures.append(pixmap);
    }
    return pictures;
}
