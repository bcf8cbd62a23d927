#include "Platform/PortalKeyGrabber.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QTimer>

#include "Platform/ReadFailures.h"

Q_LOGGING_CATEGORY(lcHotKeys, "tamsel.hotkeys")

namespace {

const QString kSource = QStringLiteral("shortcuts portal");

const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

QString portal()
{
    return QLatin1String(PortalKeyGrabber::portalService);
}

// A handle or path may come as either type, depending on the portal's version.
QString pathText(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

PortalKeyGrabber::PortalKeyGrabber(const QDBusConnection &bus, const QString &appId)
    : m_bus(bus), m_appId(appId)
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    if (!m_bus.isConnected()) {
        m_route = Route::None;
        return;
    }
    // Watching before the first question, so that a portal coming up in between is not missed.
    m_watcher = new QDBusServiceWatcher(portal(), m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) { onOwnerChanged(newOwner); });
    greet();
    // Started on the first call, so a portal that is only activatable counts as offered.
    askVersion();
}

PortalKeyGrabber::~PortalKeyGrabber()
{
    closeSession();
}

// A program outside a sandbox is known to the portal only by what it says; without an id some
// desktops refuse shortcuts. An older portal has no registry and says so: ignored.
void PortalKeyGrabber::greet()
{
    if (m_appId.isEmpty())
        return;
    QDBusMessage hello = QDBusMessage::createMethodCall(
        portal(), QLatin1String(portalPath), QStringLiteral("org.freedesktop.host.portal.Registry"),
        QStringLiteral("Register"));
    hello << m_appId << QVariantMap();
    m_bus.send(hello);
}

void PortalKeyGrabber::askVersion()
{
    const quint64 asking = ++m_asking;
    QDBusMessage get = QDBusMessage::createMethodCall(portal(), QLatin1String(portalPath),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QLatin1String(shortcutsInterface) << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, asking](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (asking != m_asking)
            return;
        const QDBusPendingReply<QDBusVariant> version = *w;
        if (version.isError() || version.value().variant().toUInt() == 0) {
            setRoute(Route::None);
            return;
        }
        // Signals are taken only from the unique name that answered, not from whoever says
        // they are the portal.
        QDBusMessage owner = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
        owner << portal();
        auto *ownerWatcher = new QDBusPendingCallWatcher(m_bus.asyncCall(owner), this);
        connect(ownerWatcher, &QDBusPendingCallWatcher::finished, this, [this, asking](QDBusPendingCallWatcher *o) {
            o->deleteLater();
            if (asking != m_asking)
                return;
            const QDBusPendingReply<QString> name = *o;
            if (name.isError() || name.value().isEmpty()) {
                setRoute(Route::None);
                return;
            }
            m_portalOwner = name.value();
            m_bus.connect(portal(), QLatin1String(portalPath), QLatin1String(shortcutsInterface),
                          QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
            setRoute(Route::Portal);
            scheduleSync();
        });
    });
}

// The portal restarted, went away or came up: whatever the last one held is gone with it, and
// the keys are bound again in the new one.
void PortalKeyGrabber::onOwnerChanged(const QString &newOwner)
{
    if (!newOwner.isEmpty() && newOwner == m_portalOwner)
        return;
    forgetPortal();
    // A new portal knows nothing of us yet.
    if (!newOwner.isEmpty())
        greet();
    // Also when it went away: an activatable portal starts again on this question.
    askVersion();
}

void PortalKeyGrabber::forgetPortal()
{
    if (!m_portalOwner.isEmpty())
        m_bus.disconnect(portal(), QLatin1String(portalPath), QLatin1String(shortcutsInterface),
                         QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
    m_portalOwner.clear();
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        m_bus.disconnect(portal(), it.key(), requestInterface, QStringLiteral("Response"), this,
                         SLOT(onResponse(QDBusMessage)));
    m_pending.clear();
    m_busy = false;
    // No Close: the session went with the portal that held it.
    m_session.clear();
    m_askedSet.clear();
    setAnswer(Answer::Pending);
}

void PortalKeyGrabber::setRoute(Route route)
{
    if (m_route == route)
        return;
    m_route = route;
    emit routeChanged();
}

void PortalKeyGrabber::setAnswer(Answer answer)
{
    if (m_answer == answer)
        return;
    m_answer = answer;
    emit answerChanged();
}

QString PortalKeyGrabber::trigger(QChar letter, Qt::KeyboardModifiers modifiers)
{
    const QChar key = letter.toLower();
    if (!((key >= QLatin1Char('a') && key <= QLatin1Char('z')) || (key >= QLatin1Char('0') && key <= QLatin1Char('9'))))
        return {};
    QStringList parts;
    if (modifiers & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (modifiers & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (modifiers & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    if (modifiers & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    parts << QString(key);
    return parts.join(QLatin1Char('+'));
}

std::optional<GlobalKeyGrabber::Handle> PortalKeyGrabber::grab(quint32 id, QChar letter,
                                                              Qt::KeyboardModifiers modifiers)
{
    const QString wantedTrigger = trigger(letter, modifiers);
    if (m_route == Route::None || wantedTrigger.isEmpty())
        return std::nullopt;
    const Handle handle = m_nextHandle++;
    m_registrations.append({handle, id, wantedTrigger});
    scheduleSync();
    return handle;
}

void PortalKeyGrabber::release(Handle handle)
{
    const auto removed = m_registrations.removeIf([&](const Registration &r) { return r.handle == handle; });
    if (removed)
        scheduleSync();
}

void PortalKeyGrabber::describe(quint32 id, const QString &name, const QString &description)
{
    m_labels.insert(id, {name, description});
}

QString PortalKeyGrabber::nameOf(quint32 id) const
{
    const QString name = m_labels.value(id).name;
    return name.isEmpty() ? QStringLiteral("shortcut-%1").arg(id) : name;
}

QList<PortalShortcut> PortalKeyGrabber::wanted() const
{
    QList<PortalShortcut> list;
    for (const Registration &r : m_registrations) {
        const QString description = m_labels.value(r.id).description;
        list.append({nameOf(r.id),
                     {{QStringLiteral("description"), description.isEmpty() ? nameOf(r.id) : description},
                      {QStringLiteral("preferred_trigger"), r.trigger}}});
    }
    return list;
}

// A whole update (release everything, grab again) becomes one binding.
void PortalKeyGrabber::scheduleSync()
{
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_syncQueued = false;
        sync();
    });
}

void PortalKeyGrabber::sync()
{
    // A binding under way calls again when it is done.
    if (m_route != Route::Portal || m_busy)
        return;
    const QList<PortalShortcut> want = wanted();
    // Asked already: bound, or refused, which asking again at once would only repeat.
    if (!want.isEmpty() && want == m_askedSet)
        return;
    // Other keys: a fresh session, as not every portal lets a session be bound twice.
    closeSession();
    if (want.isEmpty())
        return;
    m_busy = true;
    m_askedSet = want;
    setAnswer(Answer::Pending);
    const QString sessionToken = QStringLiteral("tamsel%1").arg(m_nextToken++);
    // Where the portal puts the session it makes for this request, answered or not.
    const QString madeSession = tokenPath(QStringLiteral("session"), sessionToken);
    const auto refused = [this](uint code) {
        // The user's "no" is an answer; anything else is the portal failing.
        if (code == 1)
            ReadFailures::succeeded(lcHotKeys(), kSource);
        else
            ReadFailures::failed(lcHotKeys(), kSource, std::exchange(m_failure, {}).value_or(QStringLiteral("refused")));
        m_busy = false;
        setAnswer(code == 1 ? Answer::Cancelled : Answer::Failed);
        emit bindingFinished();
        scheduleSync();
    };
    request(QStringLiteral("CreateSession"), {QVariantMap{{QStringLiteral("session_handle_token"), sessionToken}}},
            m_sessionTimeout, [this, refused, madeSession](uint code, const QVariantMap &results) {
                const QString session = pathText(results.value(QStringLiteral("session_handle")));
                if (code != 0 || session.isEmpty()) {
                    // Given up on (no answer in time) or refused: a session the portal made
                    // all the same must not stay open, holding keys nobody listens to.
                    closeSessionAt(madeSession);
                    refused(code == 0 ? 2 : code);
                    return;
                }
                m_session = session;
                const QList<PortalShortcut> shortcuts = m_askedSet;
                request(QStringLiteral("BindShortcuts"),
                        {QVariant::fromValue(QDBusObjectPath(session)), QVariant::fromValue(shortcuts), QString(),
                         QVariantMap()},
                        m_bindingTimeout, [this, refused](uint bindCode, const QVariantMap &) {
                            if (bindCode != 0) {
                                refused(bindCode);
                                return;
                            }
                            ReadFailures::succeeded(lcHotKeys(), kSource);
                            m_busy = false;
                            setAnswer(Answer::Granted);
                            emit bindingFinished();
                            scheduleSync();
                        });
            });
}

void PortalKeyGrabber::closeSession()
{
    m_askedSet.clear();
    if (m_session.isEmpty())
        return;
    closeSessionAt(m_session);
    m_session.clear();
    setAnswer(Answer::Pending);
}

void PortalKeyGrabber::closeSessionAt(const QString &path)
{
    m_bus.send(QDBusMessage::createMethodCall(portal(), path, QStringLiteral("org.freedesktop.portal.Session"),
                                              QStringLiteral("Close")));
}

QString PortalKeyGrabber::tokenPath(const QString &kind, const QString &token) const
{
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QLatin1String(portalPath) + QLatin1Char('/') + kind + QLatin1Char('/') + sender + QLatin1Char('/') + token;
}

void PortalKeyGrabber::request(const QString &method, QVariantList arguments, std::chrono::milliseconds timeout,
                               std::function<void(uint, const QVariantMap &)> done)
{
    const QString token = QStringLiteral("tamsel%1").arg(m_nextToken++);
    QVariantMap options = arguments.takeLast().toMap();
    options.insert(QStringLiteral("handle_token"), token);
    arguments.append(options);
    // The request's path is known before the call, so its answer cannot slip by unheard.
    const QString expected = tokenPath(QStringLiteral("request"), token);
    const quint64 id = m_nextRequest++;
    m_pending.insert(expected, {id, std::move(done)});
    m_bus.connect(portal(), expected, requestInterface, QStringLiteral("Response"), this,
                  SLOT(onResponse(QDBusMessage)));
    // A portal that takes the call but never answers must not hold the keys back for good.
    QTimer::singleShot(timeout, this, [this, id] {
        for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
            if (it->id == id) {
                const QString path = it.key();
                // The portal is told to drop it too, so that it acts on it no more.
                m_bus.send(QDBusMessage::createMethodCall(portal(), path, requestInterface, QStringLiteral("Close")));
                m_failure = QStringLiteral("no answer in time");
                finishRequest(path, 2, {});
                return;
            }
    });

    QDBusMessage call = QDBusMessage::createMethodCall(portal(), QLatin1String(portalPath),
                                                       QLatin1String(shortcutsInterface), method);
    call.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, expected](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> handle = *w;
        if (handle.isError()) {
            if (m_pending.contains(expected)) {
                m_failure = handle.error().name();
                finishRequest(expected, 2, {});
            }
            return;
        }
        // An older portal may put the request elsewhere.
        const QString actual = handle.value().path();
        if (actual != expected && m_pending.contains(expected)) {
            m_pending.insert(actual, m_pending.take(expected));
            m_bus.disconnect(portal(), expected, requestInterface, QStringLiteral("Response"), this,
                             SLOT(onResponse(QDBusMessage)));
            m_bus.connect(portal(), actual, requestInterface, QStringLiteral("Response"), this,
                          SLOT(onResponse(QDBusMessage)));
        }
    });
}

void PortalKeyGrabber::finishRequest(const QString &path, uint code, const QVariantMap &results)
{
    m_bus.disconnect(portal(), path, requestInterface, QStringLiteral("Response"), this,
                     SLOT(onResponse(QDBusMessage)));
    const std::function<void(uint, const QVariantMap &)> done = m_pending.take(path).done;
    if (done)
        done(code, results);
}

void PortalKeyGrabber::onResponse(const QDBusMessage &message)
{
    if (message.service() != m_portalOwner || !m_pending.contains(message.path()))
        return;
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2)
        return;
    finishRequest(message.path(), args.at(0).toUInt(), qdbus_cast<QVariantMap>(args.at(1)));
}

void PortalKeyGrabber::onActivated(const QDBusMessage &message)
{
    if (message.service() != m_portalOwner || m_session.isEmpty())
        return;
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2 || pathText(args.at(0)) != m_session)
        return;
    const QString name = args.at(1).toString();
    for (const Registration &r : std::as_const(m_registrations)) {
        if (nameOf(r.id) == name) {
            emit pressed(r.id);
            return;
        }
    }
}
