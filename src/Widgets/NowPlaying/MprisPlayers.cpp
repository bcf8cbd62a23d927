#include "Widgets/NowPlaying/MprisPlayers.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

#include <algorithm>

#include "Widgets/NowPlaying/MprisText.h"

namespace {

const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

} // namespace

MprisPlayers::MprisPlayers(QDBusConnection bus, int timeoutMs, QObject *parent)
    : PlayerBus(parent), m_bus(std::move(bus)), m_timeoutMs(timeoutMs)
{
}

void MprisPlayers::start()
{
    if (m_started || !m_bus.isConnected())
        return;
    m_started = true;
    // Listen first, so a player that starts while the list is on its way is not missed.
    m_bus.connect(kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this,
                  SLOT(nameOwnerChanged(QString, QString, QString)));
    const QDBusMessage list = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService,
                                                             QStringLiteral("ListNames"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(list, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isError())
            return;
        const qsizetype before = m_names.size();
        for (const QString &name : reply.value()) {
            if (Mpris::isPlayer(name))
                m_names.insert(name);
        }
        if (m_names.size() != before)
            emit namesChanged();
    });
}

QStringList MprisPlayers::names() const
{
    QStringList list(m_names.begin(), m_names.end());
    std::sort(list.begin(), list.end());
    return list;
}

void MprisPlayers::nameOwnerChanged(const QString &name, const QString &, const QString &newOwner)
{
    if (!Mpris::isPlayer(name))
        return;
    const bool changed = newOwner.isEmpty() ? m_names.remove(name) : !m_names.contains(name);
    if (!newOwner.isEmpty())
        m_names.insert(name);
    if (changed)
        emit namesChanged();
}

QVariantMap MprisPlayers::normalised(const QVariantMap &properties)
{
    QVariantMap result = properties;
    const QVariant metadata = properties.value(QStringLiteral("Metadata"));
    if (metadata.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument argument = metadata.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a{sv}"))
            result.insert(QStringLiteral("Metadata"), qdbus_cast<QVariantMap>(argument));
        else
            result.remove(QStringLiteral("Metadata"));
    }
    return result;
}

void MprisPlayers::properties(const QString &name, QObject *context, Done done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(name, Mpris::objectPath,
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("GetAll"));
    call << Mpris::playerInterface;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [guard, hadContext, done = std::move(done)](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                if (hadContext && !guard)
                    return;
                const QDBusPendingReply<QVariantMap> reply = *w;
                if (reply.isError())
                    return done(std::nullopt);
                done(normalised(reply.value()));
            });
}

void MprisPlayers::command(const QString &name, const QString &method)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(name, Mpris::objectPath, Mpris::playerInterface, method);
    // The answer is of no interest, but a call that never returns must not linger.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher, &QObject::deleteLater);
}
