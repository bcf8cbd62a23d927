#include "Platform/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

namespace {

const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString unknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
const QString accessDenied = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");

bool isStandardInterface(const QString &interface)
{
    return interface == QLatin1String("org.freedesktop.DBus.Introspectable")
           || interface == QLatin1String("org.freedesktop.DBus.Peer")
           || interface == QLatin1String("org.freedesktop.DBus.Properties");
}

} // namespace

// Sees every call to the path, so that nothing but the listed methods (without arguments) is
// ever run, whatever else a caller sends.
class SingleInstance::Object final : public QDBusVirtualObject
{
public:
    explicit Object(SingleInstance &owner) : m_owner(owner) {}

    QString introspect(const QString &) const override
    {
        QString xml = QStringLiteral("<interface name=\"%1\">").arg(m_owner.m_address.interface);
        for (const QString &method : std::as_const(m_owner.m_methods))
            xml += QStringLiteral("<method name=\"%1\"/>").arg(method);
        return xml + QStringLiteral("</interface>");
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        // Introspection and ping stay Qt's.
        if (isStandardInterface(message.interface()))
            return false;
        const bool listed = (message.interface().isEmpty()
                             || message.interface() == m_owner.m_address.interface)
                            && m_owner.m_methods.contains(message.member())
                            && message.signature().isEmpty();
        if (!listed) {
            connection.send(message.createErrorReply(
                unknownMethod, QStringLiteral("No such method: %1").arg(message.member())));
            return true;
        }
        m_owner.accept(message);
        return true;
    }

private:
    SingleInstance &m_owner;
};

SingleInstance::SingleInstance(const QDBusConnection &bus, Address address, QStringList methods,
                               QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_address(std::move(address))
    , m_methods(std::move(methods))
    , m_object(std::make_unique<Object>(*this))
{
}

SingleInstance::~SingleInstance()
{
    release();
    if (m_registered)
        m_bus.unregisterObject(m_address.path);
}

QString SingleInstance::declinedError() const
{
    return m_address.interface + QStringLiteral(".Error.NothingToDo");
}

void SingleInstance::release()
{
    if (!m_owned)
        return;
    m_owned = false;
    m_bus.unregisterService(m_address.service);
}

SingleInstance::Claim SingleInstance::claim()
{
    if (m_owned)
        return Claim::Owned;
    if (!m_bus.isConnected() || !m_bus.interface())
        return Claim::Alone;
    if (!m_registered)
        m_registered = m_bus.registerVirtualObject(m_address.path, m_object.get());
    if (!m_registered)
        return Claim::Alone;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = m_bus.interface()->registerService(m_address.service,
                                             QDBusConnectionInterface::DontQueueService,
                                             QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_owned = true;
        return Claim::Owned;
    }
    m_bus.unregisterObject(m_address.path);
    m_registered = false;
    // Refused (the bus's policy, say) with nobody else holding it: there is nobody to ask.
    const QDBusReply<bool> held = m_bus.interface()->isServiceRegistered(m_address.service);
    return held.isValid() && held.value() ? Claim::Running : Claim::Alone;
}

SingleInstance::Outcome SingleInstance::call(const QString &method, bool waitForRelease, int timeoutMs)
{
    if (!m_bus.isConnected() || !m_bus.interface())
        return Outcome::NoneRunning;
    // Watching before asking, so that a quick exit is not missed.
    QDBusServiceWatcher watcher(m_address.service, m_bus,
                                QDBusServiceWatcher::WatchForUnregistration);
    bool released = false;
    QEventLoop loop;
    connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &loop, [&] {
        released = true;
        loop.quit();
    });

    const QDBusMessage reply = m_bus.call(
        QDBusMessage::createMethodCall(m_address.service, m_address.path, m_address.interface, method),
        QDBus::Block, timeoutMs);
    bool failed = false;
    m_reason.clear();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        const QString error = reply.errorName();
        if (error == declinedError()) {
            m_reason = reply.errorMessage();
            return Outcome::Declined;
        }
        if (error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
            || error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            return Outcome::NoneRunning;
        // Refused by the instance itself (another user's, or a method it does not know): its
        // name going away would not change that.
        if (error == accessDenied || error == unknownMethod)
            return Outcome::Failed;
        // Any other error may be an instance that is quitting: it refused because it is on its
        // way out, or it was gone before its answer was out ("NoReply"). Its name going is the
        // answer then.
        failed = true;
    } else if (!waitForRelease) {
        return Outcome::Done;
    }

    const QDBusReply<bool> held = m_bus.interface()->isServiceRegistered(m_address.service);
    if (!released && held.isValid() && held.value()) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        released = true;
    }
    if (!released)
        return Outcome::Failed;
    // A quit was asked for and happened; anything else is still to be done, by whoever takes
    // the name now.
    return failed && !waitForRelease ? Outcome::NoneRunning : Outcome::Done;
}

void SingleInstance::accept(const QDBusMessage &message)
{
    // The session bus is the user's own, but a bus can be set up to let others in: the caller
    // must run as the same user as this process.
    QDBusMessage ask = QDBusMessage::createMethodCall(busService, QStringLiteral("/org/freedesktop/DBus"),
                                                      busService, QStringLiteral("GetConnectionUnixUser"));
    ask << message.service();
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, message](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> uid = *w;
        if (uid.isError() || uid.value() != uint(::getuid())) {
            m_bus.send(message.createErrorReply(accessDenied, QStringLiteral("Not this user's instance")));
            return;
        }
        // Given up meanwhile: the caller waits for the name to be free and takes it.
        if (!m_owned) {
            m_bus.send(message.createErrorReply(m_address.interface + QStringLiteral(".Error.Quitting"),
                                                QStringLiteral("The instance is quitting")));
            return;
        }
        if (refusal) {
            if (const QString reason = refusal(message.member()); !reason.isEmpty()) {
                m_bus.send(message.createErrorReply(declinedError(), reason));
                return;
            }
        }
        m_bus.send(message.createReply());
        // After the answer is on its way: quitting must not keep the caller waiting for it.
        QMetaObject::invokeMethod(
            this, [this, method = message.member()] {
                if (onCall)
                    onCall(method);
            },
            Qt::QueuedConnection);
    });
}
