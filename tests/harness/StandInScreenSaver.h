#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <functional>

// The desktop's screen saver as far as holds go: it hands out cookies, optionally late or not
// at all, and keeps the set of cookies still held.
class StandInScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    explicit StandInScreenSaver(QDBusConnection connection) : m_connection(connection)
    {
        m_registered = m_connection.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this,
                                                   QDBusConnection::ExportAllSlots)
                       && m_connection.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }

    bool isRegistered() const { return m_registered; }

    QSet<uint> held;
    QStringList reasons;
    bool refuse = false;
    int delayMs = 0;
    // Hears of every call: the method, its arguments and the answer (nothing for a refusal).
    std::function<void(const QString &, const QVariantList &, const QVariant &)> onCall;

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        reasons.append(application + QLatin1Char('|') + reason);
        if (refuse) {
            told(QStringLiteral("Inhibit"), {application, reason}, {});
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
            return 0;
        }
        const uint cookie = m_next++;
        held.insert(cookie);
        told(QStringLiteral("Inhibit"), {application, reason}, cookie);
        if (delayMs > 0) {
            setDelayedReply(true);
            QTimer::singleShot(delayMs, this, [this, reply = message().createReply(cookie)] { m_connection.send(reply); });
        }
        return cookie;
    }
    void UnInhibit(uint cookie)
    {
        held.remove(cookie);
        told(QStringLiteral("UnInhibit"), {cookie}, {});
    }

private:
    void told(const QString &method, const QVariantList &arguments, const QVariant &answer)
    {
        if (onCall)
            onCall(method, arguments, answer);
    }

    QDBusConnection m_connection;
    bool m_registered = false;
    uint m_next = 1000;
};
