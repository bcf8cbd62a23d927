#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>

#include "Platform/PortalKeyGrabber.h"

// The desktop's global shortcuts portal as a test needs it, on a connection of its own: it
// answers the version, creates sessions, takes the shortcuts bound in them as they come, and
// presses one on request (its Activated signal). It can also be made to misbehave as portals
// do: take a session request and never answer it, or answer a binding with a refusal.
class StandInShortcutsPortal final : public QDBusVirtualObject
{
public:
    static constexpr const char *root = "/org/freedesktop/portal/desktop";

    explicit StandInShortcutsPortal(QDBusConnection bus, uint version = 1)
        : m_bus(std::move(bus)), m_version(version)
    {
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
        m_bus.registerVirtualObject(QLatin1String(root), this, QDBusConnection::SubPath);
        m_up = m_bus.registerService(QLatin1String(PortalKeyGrabber::portalService));
    }
    ~StandInShortcutsPortal() override
    {
        m_bus.unregisterService(QLatin1String(PortalKeyGrabber::portalService));
        m_bus.unregisterObject(QLatin1String(root), QDBusConnection::UnregisterTree);
    }

    bool isUp() const { return m_up; }
    // The last session a client bound shortcuts in, and what it bound there.
    QString session;
    QList<PortalShortcut> bound;
    QStringList registeredIds;
    QStringList closedSessions;
    QStringList closedRequests;
    // Every session made, answered or not.
    QStringList sessionsMade;
    int sessionsCreated = 0;
    // false: CreateSession returns its request but no Response ever follows.
    bool answerSessions = true;
    // The Response code to BindShortcuts: 0 bound, 1 the user cancelled, 2 refused otherwise.
    uint bindCode = 0;

    // A press of the shortcut, as the desktop reports it.
    void activate(const QString &shortcut, const QString &inSession = {})
    {
        QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(root),
                                                         QLatin1String(PortalKeyGrabber::shortcutsInterface),
                                                         QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(inSession.isEmpty() ? session : inSession)) << shortcut
               << quint64(1000) << QVariantMap();
        m_bus.send(signal);
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString member = message.member();
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const auto tokenPath = [&](const char *kind, const QString &key, const QVariantMap &options) {
            return QLatin1String(root) + QLatin1Char('/') + QLatin1String(kind) + QLatin1Char('/') + sender
                   + QLatin1Char('/') + options.value(key).toString();
        };
        const auto respond = [&](const QString &request, const QVariantMap &results, uint code = 0,
                                 bool answer = true) {
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            if (!answer)
                return;
            QDBusMessage response = QDBusMessage::createTargetedSignal(
                message.service(), request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            response << code << results;
            connection.send(response);
        };

        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && member == QLatin1String("Get")) {
            if (message.arguments().value(0).toString() != QLatin1String(PortalKeyGrabber::shortcutsInterface)
                || m_version == 0)
                return false;
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(m_version))));
        } else if (member == QLatin1String("Register")) {
            registeredIds << message.arguments().value(0).toString();
            connection.send(message.createReply());
        } else if (member == QLatin1String("CreateSession")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(0));
            ++sessionsCreated;
            sessionsMade << tokenPath("session", QStringLiteral("session_handle_token"), options);
            respond(tokenPath("request", QStringLiteral("handle_token"), options),
                    {{QStringLiteral("session_handle"), sessionsMade.last()}}, 0, answerSessions);
        } else if (member == QLatin1String("BindShortcuts")) {
            const QList<QVariant> args = message.arguments();
            session = args.value(0).value<QDBusObjectPath>().path();
            bound = qdbus_cast<QList<PortalShortcut>>(args.value(1));
            respond(tokenPath("request", QStringLiteral("handle_token"), qdbus_cast<QVariantMap>(args.value(3))),
                    {{QStringLiteral("shortcuts"), QVariant::fromValue(bound)}}, bindCode);
        } else if (member == QLatin1String("Close")) {
            (message.interface() == QLatin1String("org.freedesktop.portal.Request") ? closedRequests : closedSessions)
                << message.path();
            connection.send(message.createReply());
        } else {
            return false;
        }
        return true;
    }

private:
    QDBusConnection m_bus;
    uint m_version;
    bool m_up = false;
};
