#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QSet>
#include <QTimer>

#include "harness/StandInScreenSaver.h"

// The settings portal's color-scheme value, and its change signal.
class StandInPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit StandInPortal(QDBusConnection connection) : m_connection(connection)
    {
        m_connection.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this, QDBusConnection::ExportAllSlots);
        m_connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    uint scheme = 0;
    // Answers with a value that is no colour scheme.
    bool unreadable = false;

    // Sends the change signal from any connection: the portal's own or an impostor's.
    static void announce(QDBusConnection from, uint scheme)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(scheme));
        from.send(signal);
    }

public slots:
    // Read wraps the value in one variant more than the signal does.
    QDBusVariant Read(const QString &ns, const QString &key)
    {
        if (unreadable || ns != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }

private:
    QDBusConnection m_connection;
};
