#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// A stand-in notification server: owns org.freedesktop.Notifications on the connection it is
// given (use one of a PrivateBus, never the shared test bus), records every Notify call and
// lets the test play the user's clicks.
//
//     PrivateBus bus;
//     NotificationServer server(bus.connect("server"));
//     DBusNotifier notifier({bus.connect("client"), ...});
//     ... QTest::qWaitFor([&] { return server.calls.size() == 1; });
//     server.invokeAction(server.calls[0].id, "default");
class NotificationServer : public QObject
{
    Q_OBJECT
public:
    struct Call
    {
        QString appName;
        uint replacesId = 0;
        QString appIcon, summary, body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
        uint id = 0; // the id the server answered
    };

    explicit NotificationServer(QDBusConnection connection,
                                QStringList capabilities = {QStringLiteral("actions"), QStringLiteral("body"),
                                                            QStringLiteral("body-markup")});
    ~NotificationServer() override;

    bool isRegistered() const { return m_registered; }

    // Plays the user's click on an action of a shown notification ("default" for its body).
    void invokeAction(uint id, const QString &actionKey);
    // Plays its closing (reason 2: dismissed by the user).
    void close(uint id, uint reason = 2);

    QList<Call> calls;
    QStringList capabilities;
    // Hears of every call as it is recorded (the test world writes them to a file).
    std::function<void(const Call &)> onNotify;
    int capabilityQuestions = 0;

    // Called over D-Bus by the adaptor.
    uint notify(const Call &call);

private:
    QDBusConnection m_connection;
    bool m_registered = false;
    uint m_nextId = 1;
};
