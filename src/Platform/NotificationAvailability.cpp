/*
 * Asks the bus daemon two things, whether the service name has an owner now and whether it can be
 * activated, and folds the replies into one status. Both reply handlers write to one shared
 * record, and whichever comes last hands the status over, so the order of the replies does not
 * matter.
 */
#include "Platform/NotificationAvailability.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace NotificationAvailability {

namespace {

QDBusMessage busCall(const char *method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"),
                                          QString::fromLatin1(method));
}

} // namespace

Status statusFrom(std::optional<bool> hasOwner, std::optional<bool> activatable)
{
    // One yes is enough, even when the other call failed: a missing owner answer with activatable
    // true gives allowed.
    if (hasOwner.value_or(false) || activatable.value_or(false))
        return Status::allowed;
    // Only two failed calls leave the question open; a single "no" beside a failed call already
    // counts as denied.
    if (!hasOwner && !activatable)
        return Status::undetermined;
    return Status::denied;
}

void check(const QDBusConnection &bus, QObject *context, std::function<void(Status)> done)
{
    QPointer<QObject> guard(context);
    // A null guard alone could mean either that no context was given or that it was destroyed.
    // Remembering which keeps answers flowing to callers that pass a null context.
    auto finish = [guard, hasContext = context != nullptr, done](Status status) {
        if ((hasContext && !guard) || !done)
            return;
        done(status);
    };
    if (!bus.isConnected()) {
        // Still answered on the event loop, like every other outcome.
        QMetaObject::invokeMethod(
            guard ? guard.data() : qApp, [finish] { finish(Status::undetermined); }, Qt::QueuedConnection);
        return;
    }

    // Both questions go out at once; the answer is given when both are back.
    struct Pending
    {
        std::optional<bool> hasOwner, activatable;
        int outstanding = 2;
    };
    // Held by both handlers' copies of the pointer, because this function returns before the
    // replies arrive.
    auto pending = std::make_shared<Pending>();
    auto settle = [pending, finish] {
        if (--pending->outstanding == 0)
            finish(statusFrom(pending->hasOwner, pending->activatable));
    };

    QDBusMessage owner = busCall("NameHasOwner");
    owner << QString::fromLatin1(serviceName);
    // The watcher has no parent, so its handler must delete it.
    auto *ownerWatch = new QDBusPendingCallWatcher(bus.asyncCall(owner));
    QObject::connect(ownerWatch, &QDBusPendingCallWatcher::finished, ownerWatch,
                     [pending, settle](QDBusPendingCallWatcher *w) {
                         const QDBusPendingReply<bool> reply = *w;
                         if (!reply.isError())
                             pending->hasOwner = reply.value();
                         w->deleteLater();
                         // Settles after an error too; otherwise the count would never reach zero
                         // and the caller would get no answer.
                         settle();
                     });

    auto *listWatch = new QDBusPendingCallWatcher(bus.asyncCall(busCall("ListActivatableNames")));
    QObject::connect(listWatch, &QDBusPendingCallWatcher::finished, listWatch,
                     [pending, settle](QDBusPendingCallWatcher *w) {
                         const QDBusPendingReply<QStringList> reply = *w;
                         if (!reply.isError())
                             pending->activatable = reply.value().contains(QString::fromLatin1(serviceName));
                         w->deleteLater();
                         settle();
                     });
}

void check(QObject *context, std::function<void(Status)> done)
{
    check(QDBusConnection::sessionBus(), context, std::move(done));
}

} // namespace NotificationAvailability
