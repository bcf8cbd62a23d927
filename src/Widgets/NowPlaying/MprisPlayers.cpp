/*
 * Follows media players over D-Bus without blocking. start() subscribes to signals and asks for
 * the names already there; after that, m_names holds the players and m_owners maps each to the
 * unique connection behind it. Signals carry only that connection, so announce() looks it up in
 * m_owners to find the player's name. Replies arrive later and are checked against m_generation,
 * which both start() and stop() raise, so an answer from an earlier run cannot fill the sets
 * again. properties() and command() use neither set.
 */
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
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

MprisPlayers::MprisPlayers(QDBusConnection bus, int timeoutMs, QObject *parent)
    : PlayerBus(parent), m_bus(std::move(bus)), m_timeoutMs(timeoutMs)
{
}

void MprisPlayers::start()
{
    // m_started stays false without a connection, so a later call can try again.
    if (m_started || !m_bus.isConnected())
        return;
    m_started = true;
    const quint64 generation = ++m_generation;
    // Listen first, so a player that starts or changes while the list is on its way is not missed.
    m_bus.connect(kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this,
                  SLOT(nameOwnerChanged(QString, QString, QString)));
    // The empty service name accepts the signal from any sender; announce() sorts out which player
    // it was.
    m_bus.connect(QString(), Mpris::objectPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                  SLOT(propertiesChanged(QDBusMessage)));
    m_bus.connect(QString(), Mpris::objectPath, Mpris::playerInterface, QStringLiteral("Seeked"), this,
                  SLOT(seeked(QDBusMessage)));
    const QDBusMessage list = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService,
                                                             QStringLiteral("ListNames"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(list, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        // After a stop and a new start the counter has gone from 1 to 3, so the first run's late
        // list is ignored.
        if (reply.isError() || generation != m_generation)
            return;
        // Comparing sizes gives one signal for the whole list, and none if the name changes had
        // already brought in every player.
        const qsizetype before = m_names.size();
        for (const QString &name : reply.value()) {
            if (Mpris::isPlayer(name) && !m_names.contains(name)) {
                m_names.insert(name);
                askOwner(name);
            }
        }
        if (m_names.size() != before)
            emit namesChanged();
    });
}

void MprisPlayers::stop()
{
    if (!m_started)
        return;
    m_started = false;
    // Makes replies still on their way stale.
    ++m_generation;
    m_bus.disconnect(kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this,
                     SLOT(nameOwnerChanged(QString, QString, QString)));
    m_bus.disconnect(QString(), Mpris::objectPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                     SLOT(propertiesChanged(QDBusMessage)));
    m_bus.disconnect(QString(), Mpris::objectPath, Mpris::playerInterface, QStringLiteral("Seeked"), this,
                     SLOT(seeked(QDBusMessage)));
    m_owners.clear();
    // The sets are emptied before the signal, so a listener calling names() already gets an empty
    // list.
    if (!m_names.isEmpty()) {
        m_names.clear();
        emit namesChanged();
    }
}

void MprisPlayers::askOwner(const QString &name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService,
                                                       QStringLiteral("GetNameOwner"));
    call << name;
    // Taken as it stands, not raised: many of these calls belong to the same run.
    const quint64 generation = m_generation;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, name, generation](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QString> reply = *w;
        // A newer owner may have come through the name changes meanwhile.
        if (reply.isError() || generation != m_generation || !m_names.contains(name) || m_owners.contains(name))
            return;
        m_owners.insert(name, reply.value());
        // Whatever it announced before its owner was known was not taken.
        emit playerChanged(name);
    });
}

void MprisPlayers::propertiesChanged(const QDBusMessage &message)
{
    // The first argument names the interface that changed; other interfaces on the same object are
    // ignored. The new values in the message are not read, only the fact of a change is passed on.
    const QList<QVariant> arguments = message.arguments();
    if (arguments.isEmpty() || arguments.first().toString() != Mpris::playerInterface)
        return;
    announce(message.service());
}

void MprisPlayers::seeked(const QDBusMessage &message)
{
    announce(message.service());
}

void MprisPlayers::announce(const QString &sender)
{
    if (sender.isEmpty())
        return;
    // The loop does not stop at the first match, since one connection may own several player
    // names.
    for (auto it = m_owners.cbegin(); it != m_owners.cend(); ++it) {
        if (it.value() == sender)
            emit playerChanged(it.key());
    }
}

QStringList MprisPlayers::names() const
{
    // The set has no fixed order, so sorting is what keeps the list stable between calls.
    QStringList list(m_names.begin(), m_names.end());
    std::sort(list.begin(), list.end());
    return list;
}

void MprisPlayers::nameOwnerChanged(const QString &name, const QString &, const QString &newOwner)
{
    if (!Mpris::isPlayer(name))
        return;
    // Worked out before the sets are updated, because the insert below would make the name look
    // known. If a known name passes from ":1.5" to ":1.9", this is false and playerChanged is sent
    // instead of namesChanged.
    const bool changed = newOwner.isEmpty() ? m_names.remove(name) : !m_names.contains(name);
    if (newOwner.isEmpty()) {
        m_owners.remove(name);
    } else {
        m_names.insert(name);
        m_owners.insert(name, newOwner);
    }
    if (changed)
        emit namesChanged();
    else if (!newOwner.isEmpty())
        emit playerChanged(name); // the same name, another program behind it
}

QVariantMap MprisPlayers::normalised(const QVariantMap &properties)
{
    QVariantMap result = properties;
    const QVariant metadata = properties.value(QStringLiteral("Metadata"));
    // QtDBus leaves a map nested in a variant as an undecoded QDBusArgument, which would not pass
    // as a map later on. Metadata that is already a map, or missing, is left as it is.
    if (metadata.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument argument = metadata.value<QDBusArgument>();
        // The signature is checked before the cast; a value of another shape is removed, so it
        // reads as having no metadata.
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
    // The watcher is a child of this object: if the object is destroyed first, `done` does not
    // run.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    QPointer<QObject> guard(context);
    // A null guard alone is ambiguous: it may mean that no context was given, and then `done` must
    // still run, or that the context has been destroyed, and then it must not.
    const bool hadContext = context != nullptr;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [guard, hadContext, done = std::move(done)](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                if (hadContext && !guard)
                    return;
                const QDBusPendingReply<QVariantMap> reply = *w;
                // Errors and timeouts alike reach the caller as nothing, unlike a player that
                // answers with an empty map.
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
