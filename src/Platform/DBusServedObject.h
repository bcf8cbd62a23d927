/*
 * Adapts a QDBusVirtualObject to a plain callback, so that a class can serve a D-Bus interface
 * without being a bus object itself. Qt passes incoming messages to handleMessage(), which filters
 * them by interface and runs the stored handler before it returns. The static helpers build common
 * answers for such a handler and need no instance. The owner registers the object on a path and
 * has to keep it alive while it is registered.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// An object served on the bus under one interface of ours: its calls, and the read-only
// properties calls made for that interface, go to `handle`; introspection and ping stay Qt's.
class DBusServedObject final : public QDBusVirtualObject
{
public:
    using Handler = std::function<void(const QDBusMessage &, const QDBusConnection &)>;

    DBusServedObject(QString interface, QString introspection, Handler handle)
        : m_interface(std::move(interface)), m_introspection(std::move(introspection)), m_handle(std::move(handle))
    {
    }

    QString introspect(const QString &) const override { return m_introspection; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        // D-Bus lets a method call leave out its interface, so an empty one is accepted and the
        // handler goes by the member name. Returning false leaves the message to Qt.
        if (message.interface() != m_interface && !isProperties(message) && !message.interface().isEmpty())
            return false;
        m_handle(message, connection);
        // True tells Qt the call is dealt with whatever the handler did, so the handler has to
        // send the reply or error itself.
        return true;
    }

    static bool isProperties(const QDBusMessage &message)
    {
        return message.interface() == QLatin1String("org.freedesktop.DBus.Properties");
    }

    // Answers a properties call (Get, GetAll) from `all`; a write is refused.
    static void answerProperties(const QDBusMessage &message, const QDBusConnection &connection, const QVariantMap &all)
    {
        const QString member = message.member();
        // Get carries the interface and then the name; value(1) yields an empty string when there
        // is no second argument, as with GetAll.
        const QString name = message.arguments().value(1).toString();
        if (member == QLatin1String("GetAll") && message.signature() == QLatin1String("s")) {
            connection.send(message.createReply(all));
        } else if (member == QLatin1String("Get") && message.signature() == QLatin1String("ss") && all.contains(name)) {
            // Get has to answer with a variant; without the wrapper the value would go out under
            // its own type.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(all.value(name)))));
        } else if (member == QLatin1String("Set")) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"),
                                                     QStringLiteral("Read-only")));
        } else {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                                     QStringLiteral("No such property")));
        }
    }

    // A call to the bus itself (names, callers).
    static QDBusMessage busCall(const QString &member)
    {
        const QString bus = QStringLiteral("org.freedesktop.DBus");
        return QDBusMessage::createMethodCall(bus, QStringLiteral("/org/freedesktop/DBus"), bus, member);
    }

    static void refuseUnknown(const QDBusMessage &message, const QDBusConnection &connection)
    {
        connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                                 QStringLiteral("No such method: %1").arg(message.member())));
    }

private:
    QString m_interface;
    QString m_introspection;
    Handler m_handle;
};
