#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>

#include <functional>
#include <memory>

#include "Platform/DBusMenu.h"

class DBusServedObject;
class QDBusServiceWatcher;

// One picture of an item's icon as the tray interface sends it: (iiay), ARGB32 in network byte
// order.
struct StatusNotifierPixmap
{
    int width = 0;
    int height = 0;
    QByteArray data;
    static StatusNotifierPixmap fromImage(const QImage &image);
};
Q_DECLARE_METATYPE(StatusNotifierPixmap)
QDBusArgument &operator<<(QDBusArgument &arg, const StatusNotifierPixmap &pixmap);
const QDBusArgument &operator>>(const QDBusArgument &arg, StatusNotifierPixmap &pixmap);

// The tool tip: (sa(iiay)ss), an icon name, pictures, a title and a text.
struct StatusNotifierToolTip
{
    QString iconName;
    QList<StatusNotifierPixmap> pixmaps;
    QString title;
    QString text;
};
Q_DECLARE_METATYPE(StatusNotifierToolTip)
QDBusArgument &operator<<(QDBusArgument &arg, const StatusNotifierToolTip &tip);
const QDBusArgument &operator>>(const QDBusArgument &arg, StatusNotifierToolTip &tip);

// The program's icon in the desktop's tray, over the StatusNotifierItem interface: it owns a
// name of its own on the bus, serves the item and its menu (com.canonical.dbusmenu) there and
// registers with the tray's watcher, again whenever a watcher appears. Without a watcher there
// is no icon and nothing else changes. Nothing here waits for the bus.
class StatusNotifierItem : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *watcherService = "org.kde.StatusNotifierWatcher";
    static constexpr const char *watcherPath = "/StatusNotifierWatcher";
    static constexpr const char *itemInterface = "org.kde.StatusNotifierItem";
    static constexpr const char *itemPath = "/StatusNotifierItem";
    static constexpr const char *menuPath = "/MenuBar";

    struct Description
    {
        QString id;
        QString title;
        QString iconName;              // from the icon theme, where the host looks it up
        QList<QImage> pictures;        // drawn, for hosts without the theme's icon
    };

    StatusNotifierItem(const QDBusConnection &bus, Description description, QObject *parent = nullptr);
    ~StatusNotifierItem() override;

    QString serviceName() const { return m_service; }
    QString title() const { return m_description.title; }
    // Whether the watcher took the item (the icon is in a tray).
    bool isRegistered() const { return m_registered; }
    DBusMenu &menu() { return m_menu; }

    // What the host's clicks and scrolls do; nothing by default.
    std::function<void(QPoint)> onActivate;
    std::function<void(QPoint)> onSecondaryActivate;
    std::function<void(QPoint)> onContextMenu;
    std::function<void(int delta, Qt::Orientation)> onScroll;

    // The item's properties as the host reads them.
    QVariantMap properties() const;

    static void registerTypes();

signals:
    void registeredChanged();

private:
    void claimName();
    void registerWithWatcher();
    void handle(const QDBusMessage &message, const QDBusConnection &connection);

    QDBusConnection m_bus;
    Description m_description;
    QList<StatusNotifierPixmap> m_pixmaps;
    QString m_service;
    DBusMenu m_menu;
    std::unique_ptr<DBusServedObject> m_object;
    QDBusServiceWatcher *m_watcher = nullptr;
    bool m_objectRegistered = false;
    bool m_ownsName = false;
    bool m_registered = false;
    bool m_registering = false;
    bool m_registerAgain = false;
    QString m_watcherOwner; // the watcher's unique name, once seen
};
