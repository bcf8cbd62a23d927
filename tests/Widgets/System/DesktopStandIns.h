#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QSet>
#include <QTimer>

// The desktop's screen saver as far as holds go: it hands out cookies, optionally late or not
// at all, and keeps the set of cookies still held.
class StandInScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    explicit StandInScreenSaver(QDBusConnection connection) : m_connection(connection)
    {
        m_connection.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this, QDBusConnection::ExportAllSlots);
        m_connection.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }

    QSet<uint> held;
    QStringList reasons;
    bool refuse = false;
    int delayMs = 0;

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        reasons.append(application + QLatin1Char('|') + reason);
        if (refuse) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
            return 0;
        }
        const uint cookie = m_next++;
        held.insert(cookie);
        if (delayMs > 0) {
            setDelayedReply(true);
            QTimer::singleShot(delayMs, this, [this, reply = message().createReply(cookie)] { m_connection.send(reply); });
        }
        return cookie;
    }
    void UnInhibit(uint cookie) { held.remove(cookie); }

private:
    QDBusConnection m_connection;
    uint m_next = 1000;
};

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
        if (ns != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }

private:
    QDBusConnection m_connection;
};
