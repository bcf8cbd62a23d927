#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVirtualObject>
#include <QStringList>

#include "Platform/DBusMenu.h"
#include "Platform/StatusNotifierItem.h"
#include "harness/Eventually.h"

// The tray's watcher as a test needs it, on a connection of its own: it takes the items that
// register, and, as the tray host, reads them and clicks their menus.
class StandInStatusNotifierWatcher final : public QDBusVirtualObject
{
public:
    explicit StandInStatusNotifierWatcher(QDBusConnection bus) : m_bus(std::move(bus))
    {
        StatusNotifierItem::registerTypes();
        m_bus.registerVirtualObject(QLatin1String(StatusNotifierItem::watcherPath), this);
        m_up = m_bus.registerService(QLatin1String(StatusNotifierItem::watcherService));
    }
    ~StandInStatusNotifierWatcher() override
    {
        m_bus.unregisterService(QLatin1String(StatusNotifierItem::watcherService));
        m_bus.unregisterObject(QLatin1String(StatusNotifierItem::watcherPath));
    }

    bool isUp() const { return m_up; }
    // The services that registered, in order.
    QStringList registered;

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() != QLatin1String("RegisterStatusNotifierItem") || message.signature() != QLatin1String("s"))
            return false;
        registered << message.arguments().value(0).toString();
        connection.send(message.createReply());
        return true;
    }

    // The reply to a call to `service`, once it came (the item answers from this same thread).
    QDBusMessage call(const QString &service, const QString &path, const QString &interface, const QString &member,
                      const QVariantList &args = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, member);
        m.setArguments(args);
        QDBusPendingCall pending = m_bus.asyncCall(m);
        QDBusPendingCallWatcher watcher(pending);
        eventually([&] { return watcher.isFinished(); }, 5000);
        return pending.reply();
    }

    QVariantMap itemProperties(const QString &service)
    {
        const QDBusMessage reply = call(service, QLatin1String(StatusNotifierItem::itemPath),
                                        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"),
                                        {QLatin1String(StatusNotifierItem::itemInterface)});
        return qdbus_cast<QVariantMap>(reply.arguments().value(0));
    }

    // The whole menu as the host reads it.
    DBusMenuLayout layout(const QString &service, const QString &menuPath, uint *revision = nullptr)
    {
        const QDBusMessage reply = call(service, menuPath, QLatin1String(DBusMenu::interfaceName), QStringLiteral("GetLayout"),
                                        {0, -1, QStringList()});
        if (revision)
            *revision = reply.arguments().value(0).toUInt();
        return qdbus_cast<DBusMenuLayout>(reply.arguments().value(1));
    }

    QDBusMessage click(const QString &service, const QString &menuPath, int id)
    {
        return call(service, menuPath, QLatin1String(DBusMenu::interfaceName), QStringLiteral("Event"),
                    {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    }

private:
    QDBusConnection m_bus;
    bool m_up = false;
};

// The item of `label` in a layout, depth first; null when none.
inline const DBusMenuLayout *findItem(const DBusMenuLayout &layout, const QString &label)
{
    if (layout.properties.value(QStringLiteral("label")).toString() == label)
        return &layout;
    for (const DBusMenuLayout &child : layout.children) {
        if (const DBusMenuLayout *found = findItem(child, label))
            return found;
    }
    return nullptr;
}
