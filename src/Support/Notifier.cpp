/*
 * Posts desktop notifications over D-Bus with asynchronous calls. A post waits until the server
 * has said what it can do, then goes out as a Notify call whose answer brings the server's id.
 * That id is kept so that a later post under the same identifier replaces the notification and a
 * click can be matched to its link. Calls under one identifier never overlap: while one is out,
 * the newest later post is held back and sent when the answer arrives.
 */
#include "Support/Notifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>

#include "Platform/AppId.h"
#include "Platform/NotificationAvailability.h"
#include "Platform/UrlOpener.h"
#include "Support/ReadFailures.h"

namespace {

Q_LOGGING_CATEGORY(lcNotifications, "tamsel.notifications")

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");

Notifier *g_override = nullptr;

} // namespace

Notifier &Notifier::shared()
{
    // Tested before the static below is reached, so the real notifier is not built while a
    // replacement is set.
    if (g_override)
        return *g_override;
    // Lives for the process; reachable, so never reported as a leak.
    static DBusNotifier *real = new DBusNotifier;
    return *real;
}

void Notifier::setShared(Notifier *notifier)
{
    g_override = notifier;
}

bool Notifier::hasAppIdentity()
{
    return !QCoreApplication::organizationDomain().isEmpty();
}

void Notifier::askForPermission()
{
    if (hasAppIdentity())
        shared().requestPermission();
}

bool Notifier::isOpenableLink(const QUrl &url)
{
    return UrlOpener::isWebLink(url);
}

DBusNotifier::DBusNotifier()
    : DBusNotifier(Options())
{
}

DBusNotifier::DBusNotifier(Options options, QObject *parent)
    : Notifier(parent)
    , m_options(std::move(options))
{
    // Filled in here because onActionInvoked() calls it without checking, and an empty
    // std::function would throw.
    if (!m_options.openUrl)
        m_options.openUrl = [](const QUrl &url) { UrlOpener::shared().openWebLink(url); };
}

QString DBusNotifier::escapeMarkup(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // One pass over the input, so the ampersand that begins an entity is not escaped a second
    // time.
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

void DBusNotifier::setUp()
{
    if (m_setUp || !m_options.hasIdentity())
        return;
    // Set only once the identity is there, so an earlier call without one can be repeated.
    // Connecting the signals twice would run each handler twice per signal.
    m_setUp = true;
    // Bound to the name's owner: signals from any other sender on the bus are not ours.
    m_options.bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                          SLOT(onActionInvoked(uint, QString)));
    m_options.bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                          SLOT(onNotificationClosed(uint, uint)));
    askCapabilities();
}

void DBusNotifier::requestPermission()
{
    if (!m_options.hasIdentity())
        return;
    NotificationAvailability::check(m_options.bus, this, {});
}

void DBusNotifier::askCapabilities()
{
    // Several posts can arrive before the answer; one question is enough, as its answer sends
    // everything that waits.
    if (m_askingCapabilities)
        return;
    m_askingCapabilities = true;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    auto *watch = new QDBusPendingCallWatcher(m_options.bus.asyncCall(call), this);
    // With this object as context and parent, the handler cannot run after the notifier is gone.
    connect(watch, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        m_askingCapabilities = false;
        const QDBusPendingReply<QStringList> reply = *w;
        // No server: what waits is sent without actions and is dropped by the bus quietly;
        // the question is asked again with the next post.
        m_capabilities = reply.isError() ? QStringList() : reply.value();
        if (reply.isError())
            ReadFailures::failed(lcNotifications(), QStringLiteral("notification server"), reply.error().name());
        else
            ReadFailures::succeeded(lcNotifications(), QStringLiteral("notification server"));
        sendWaiting();
        // Unset again, so the next post() queues and asks anew. A successful answer stays in place
        // and later posts go straight to send().
        if (reply.isError())
            m_capabilities.reset();
    });
}

void DBusNotifier::sendWaiting()
{
    // The queue is emptied first, so the loop walks a list that nothing else can append to.
    const QList<Request> waiting = std::exchange(m_waiting, {});
    for (const Request &r : waiting)
        send(r);
}

void DBusNotifier::post(const QString &id, const QString &title, const QString &body, const QUrl &url,
                        const QString &category)
{
    if (!m_options.hasIdentity())
        return;
    Request request{id, title, body, url, category};
    // Unset means no answer yet; an empty list is an answer too, from a server without optional
    // features.
    if (!m_capabilities) {
        m_waiting.append(request);
        askCapabilities();
        return;
    }
    send(request);
}

void DBusNotifier::send(const Request &r)
{
    // A post for an identifier whose Notify is still out waits for the server's id, so that it
    // replaces instead of adding a second notification; only the newest such post is kept.
    if (auto it = m_inFlight.find(r.id); it != m_inFlight.end()) {
        *it = r;
        return;
    }
    // Marks the identifier as busy; nullopt says that no newer post has come in meanwhile.
    m_inFlight.insert(r.id, std::nullopt);

    const QStringList caps = m_capabilities.value_or(QStringList());
    const bool canAct = caps.contains(QLatin1String("actions"));
    // A link that fails the check becomes empty, so it gets no "Open" action and is not stored for
    // a click.
    const QUrl link = isOpenableLink(r.url) ? r.url : QUrl();
    // A flat list of pairs, key then label, as Notify expects. "default" is the key for a click on
    // the notification itself.
    QStringList actions;
    if (canAct) {
        if (!link.isEmpty())
            actions << kDefaultAction << tr("Open");
        if (r.category == meetingCategory)
            actions << joinAction << tr("Join");
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), AppId::desktopId());
    // A server without markup would show the entities literally, so it gets the body as it is.
    const QString body = caps.contains(QLatin1String("body-markup")) ? escapeMarkup(r.body) : r.body;

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The arguments follow the order of the Notify signature. The second is the id to replace,
    // where 0 asks for a new notification; the final -1 leaves the expiry time to the server.
    call << QStringLiteral("Tamsel") << m_serverIds.value(r.id, 0u) << QString() << r.title << body << actions
         << hints << -1;
    auto *watch = new QDBusPendingCallWatcher(m_options.bus.asyncCall(call), this);
    // The identifier and link are copied, as r is a reference that need not outlive this function.
    connect(watch, &QDBusPendingCallWatcher::finished, this, [this, id = r.id, link](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (!reply.isError()) {
            const uint serverId = reply.value();
            m_serverIds.insert(id, serverId);
            // A replacement usually comes back with the same server id, so the earlier post's link
            // must go when the new post has none.
            if (link.isEmpty())
                m_links.remove(serverId);
            else
                m_links.insert(serverId, link);
        }
        // take() has to clear the entry before send() runs, or send() would find the identifier
        // busy and merely store the request again. It happens on an error too, so a failed call
        // does not block the identifier. With A, B and C posted in quick succession under one
        // identifier, A is sent, C overwrites B, and C goes out here.
        const std::optional<Request> next = m_inFlight.take(id);
        if (next)
            send(*next);
    });
}

void DBusNotifier::onActionInvoked(uint serverId, const QString &actionKey)
{
    // The body and "Join" alike open the link; other keys are not ours.
    if (actionKey != kDefaultAction && actionKey != joinAction)
        return;
    // An id without a stored link gives an empty URL, which goes through the same check as in
    // send().
    const QUrl link = m_links.value(serverId);
    if (isOpenableLink(link))
        m_options.openUrl(link);
}

void DBusNotifier::onNotificationClosed(uint serverId, uint)
{
    m_links.remove(serverId);
    // The hash is keyed by our identifier, so the server's id has to be searched for by value.
    // Once it is forgotten, the next post under that identifier passes 0 and opens a new
    // notification.
    for (auto it = m_serverIds.begin(); it != m_serverIds.end();) {
        if (it.value() == serverId)
            it = m_serverIds.erase(it);
        else
            ++it;
    }
}
