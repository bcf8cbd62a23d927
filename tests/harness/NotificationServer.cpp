/*
 * Plays the desktop's notification service on a D-Bus connection. Calls from the bus arrive at the
 * adaptor, which hands them to the server object; the server records a notification, picks the id
 * that goes back as the reply, and sends the click and closing signals. Lists and counters live in
 * the server, where the test reads them.
 */
#include "harness/NotificationServer.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

// The bus-facing side of the server, with the interface's method signatures.
class NotificationServerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit NotificationServerAdaptor(NotificationServer *server)
        : QDBusAbstractAdaptor(server)
        , m_server(server)
    {
    }

public slots:
    QStringList GetCapabilities()
    {
        ++m_server->capabilityQuestions;
        return m_server->capabilities;
    }
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        // The last 0 is the id, which notify() fills in; the values before it follow the order of
        // Call's fields.
        return m_server->notify({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout, 0});
    }
    void CloseNotification(uint id) { m_server->close(id, 3); }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("Tamsel tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("stand-in");
    }

private:
    NotificationServer *m_server;
};

NotificationServer::NotificationServer(QDBusConnection connection, QStringList caps)
    : capabilities(std::move(caps))
    , m_connection(std::move(connection))
{
    new NotificationServerAdaptor(this);
    // The object goes up before the name, so a client that sees the service appear already finds
    // its methods.
    m_registered = m_connection.isConnected() && m_connection.registerObject(kPath, this)
                   && m_connection.registerService(kService);
}

NotificationServer::~NotificationServer()
{
    if (m_connection.isConnected()) {
        m_connection.unregisterService(kService);
        m_connection.unregisterObject(kPath);
    }
}

uint NotificationServer::notify(const Call &call)
{
    Call recorded = call;
    // A replacement keeps its id and leaves the counter alone: two new notifications get 1 and 2,
    // one replacing 1 gets 1 again, and the next new one gets 3.
    recorded.id = call.replacesId != 0 ? call.replacesId : m_nextId++;
    calls.append(recorded);
    // Runs before the reply leaves, so a signal sent from here reaches the client ahead of the id.
    if (onNotify)
        onNotify(recorded);
    return recorded.id;
}

void NotificationServer::invokeAction(uint id, const QString &actionKey)
{
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
    signal << id << actionKey;
    m_connection.send(signal);
}

// Only sends the signal: the id is not looked up, and the entry stays in `calls`.
void NotificationServer::close(uint id, uint reason)
{
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, QStringLiteral("NotificationClosed"));
    signal << id << reason;
    m_connection.send(signal);
}

#include "NotificationServer.moc"
