/*
 * Reads Bluetooth devices and batteries over D-Bus without blocking, calls methods on devices, and
 * listens for signals that make a reading stale. Every call goes through watch(), which ties the
 * pending answer to a context object, so done runs at most once and not after the context is gone.
 * BlueZ gives its objects in one reply, whereas UPower first lists device paths and then needs a
 * properties call for each. AccessoryAnnouncements stands apart from the calls: it boils several
 * signals down to changed(), which carries no data.
 */
#include "Platform/BlueZ.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

#include <algorithm>
#include <memory>

namespace {

using InterfaceMap = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;

void registerTypes()
{
    // The initialiser of the static runs once, even with calls from several threads; without the
    // registration the nested maps of the reply could not be read.
    static const bool once = [] {
        qDBusRegisterMetaType<InterfaceMap>();
        qDBusRegisterMetaType<ManagedObjects>();
        return true;
    }();
    Q_UNUSED(once);
}

// Runs `handle` with the finished call on the context's thread; drops it once the context is gone.
void watch(const QDBusConnection &bus, const QDBusMessage &message, std::chrono::milliseconds timeout,
           QObject *context, std::function<void(const QDBusPendingCall &)> handle)
{
    QDBusConnection connection = bus;
    QDBusPendingCall call = connection.asyncCall(message, int(timeout.count()));
    // As a child of context the watcher is destroyed with it, and the pending answer goes too.
    // context must not be null: it is also the receiver of the connection.
    auto *watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, handle = std::move(handle)] {
                         // deleteLater leaves the watcher alive until control is back in the event
                         // loop, so handle can still read the answer from it.
                         watcher->deleteLater();
                         handle(*watcher);
                     });
}

} // namespace

namespace BlueZ {

void objects(const QDBusConnection &bus, QObject *context, std::function<void(std::optional<Objects>)> done,
             std::chrono::milliseconds timeout)
{
    // Has to come before the reply is converted to ManagedObjects below.
    registerTypes();
    const QDBusMessage message = QDBusMessage::createMethodCall(
        QString::fromLatin1(service), QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
        QStringLiteral("GetManagedObjects"));
    watch(bus, message, timeout, context, [done = std::move(done)](const QDBusPendingCall &call) {
        // A reply of another shape is an error here, not a crash.
        QDBusPendingReply<ManagedObjects> reply = call;
        if (reply.isError()) {
            done(std::nullopt);
            return;
        }
        Objects objects;
        const ManagedObjects managed = reply.value();
        // Only the keys change type, from QDBusObjectPath to plain strings; the interface maps go
        // over as they are.
        for (auto it = managed.cbegin(); it != managed.cend(); ++it)
            objects.insert(it.key().path(), it.value());
        done(objects);
    });
}

void callDevice(const QDBusConnection &bus, const QString &path, const QString &method, QObject *context,
                std::function<void(bool)> done, std::chrono::milliseconds timeout)
{
    const QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(service), path,
                                                                QString::fromLatin1(deviceInterface), method);
    // Only error or no error counts: a refusal, a missing daemon and a timeout all give false.
    watch(bus, message, timeout, context,
          [done = std::move(done)](const QDBusPendingCall &call) { done(!call.isError()); });
}

} // namespace BlueZ

namespace UPower {

void devices(const QDBusConnection &bus, QObject *context, std::function<void(std::optional<QList<QVariantMap>>)> done,
             std::chrono::milliseconds timeout)
{
    const QDBusMessage message =
        QDBusMessage::createMethodCall(QString::fromLatin1(service), QStringLiteral("/org/freedesktop/UPower"),
                                       QString::fromLatin1(service), QStringLiteral("EnumerateDevices"));
    // The handler needs the context again, as the parent of the second round's watchers.
    QPointer<QObject> guard(context);
    watch(bus, message, timeout, context, [bus, guard, done, timeout](const QDBusPendingCall &call) {
        QDBusPendingReply<QList<QDBusObjectPath>> reply = call;
        if (reply.isError() || !guard) {
            done(std::nullopt);
            return;
        }
        const QList<QDBusObjectPath> paths = reply.value();
        // One properties read per device; the answers are put back in UPower's order.
        auto results = std::make_shared<QList<std::optional<QVariantMap>>>(paths.size());
        // Shared by the handlers of all the property calls, which count it down as they finish.
        auto left = std::make_shared<qsizetype>(paths.size());
        // With no devices no handler would ever run to count down, so the empty list is given
        // here.
        if (paths.isEmpty()) {
            done(QList<QVariantMap>());
            return;
        }
        for (qsizetype i = 0; i < paths.size(); ++i) {
            QDBusMessage get = QDBusMessage::createMethodCall(QString::fromLatin1(service), paths.at(i).path(),
                                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                                              QStringLiteral("GetAll"));
            get << QString::fromLatin1(deviceInterface);
            // i fixes the slot: answers arriving in the order 2, 0, 1 still end up as 0, 1, 2.
            watch(bus, get, timeout, guard.data(), [results, left, i, done](const QDBusPendingCall &answer) {
                QDBusPendingReply<QVariantMap> properties = answer;
                // A failed read leaves its slot empty but still counts down, so a device that
                // vanished meanwhile can't hold up the rest. Of three devices with the second
                // failing, left goes 3, 2, 1, 0 and the list holds the first and third.
                if (!properties.isError())
                    (*results)[i] = properties.value();
                if (--*left > 0)
                    return;
                QList<QVariantMap> list;
                for (const auto &entry : *results) {
                    if (entry)
                        list.append(*entry);
                }
                done(list);
            });
        }
    });
}

} // namespace UPower

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

AccessoryAnnouncements::AccessoryAnnouncements(QDBusConnection bus, QObject *parent)
    : QObject(parent)
{
    // A sender named by its well-known name is matched against that name's owner by the bus.
    const QString bluez = QString::fromLatin1(BlueZ::service);
    const QString upower = QString::fromLatin1(UPower::service);
    const QString manager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
    const QString upowerPath = QStringLiteral("/org/freedesktop/UPower");
    // The empty path matches every object, so devices that appear later are heard without a new
    // connection.
    for (const QString &sender : {bluez, upower})
        bus.connect(sender, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(propertiesChanged(QDBusMessage)));
    // objectsChanged() takes no arguments, so the contents of these signals are dropped: an object
    // coming or going is news whatever it is.
    for (const char *name : {"InterfacesAdded", "InterfacesRemoved"})
        bus.connect(bluez, QStringLiteral("/"), manager, QLatin1String(name), this, SLOT(objectsChanged()));
    for (const char *name : {"DeviceAdded", "DeviceRemoved"})
        bus.connect(upower, upowerPath, upower, QLatin1String(name), this, SLOT(objectsChanged()));
}

bool AccessoryAnnouncements::isNews(const QString &interface, const QStringList &names)
{
    static const QStringList device = {QStringLiteral("Connected"), QStringLiteral("Paired"), QStringLiteral("Name"),
                                       QStringLiteral("Alias"), QStringLiteral("Icon")};
    static const QStringList battery = {QStringLiteral("Percentage")};
    static const QStringList power = {QStringLiteral("Percentage"), QStringLiteral("State"), QStringLiteral("IsPresent"),
                                      QStringLiteral("Model"), QStringLiteral("Type"), QStringLiteral("BatteryLevel")};
    // Names count per interface: Percentage is news from the battery or UPower interface but not
    // from Device1. An interface outside these three gives null and is no news.
    const QStringList *wanted = interface == QLatin1String(BlueZ::deviceInterface)     ? &device
                                : interface == QLatin1String(BlueZ::batteryInterface)  ? &battery
                                : interface == QLatin1String(UPower::deviceInterface) ? &power
                                                                                       : nullptr;
    if (!wanted)
        return false;
    // One wanted name is enough: UpdateTime with Percentage from a UPower device passes,
    // UpdateTime alone does not.
    return std::any_of(names.cbegin(), names.cend(), [wanted](const QString &name) { return wanted->contains(name); });
}

void AccessoryAnnouncements::propertiesChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    // The arguments are the interface, the changed values and the invalidated names; a message
    // without the third is still accepted.
    if (arguments.size() < 2)
        return;
    QStringList names;
    const QVariant values = arguments.at(1);
    // The map can arrive still marshalled as a QDBusArgument; its signature is checked before the
    // cast, and another shape adds no names.
    if (values.userType() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument argument = values.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a{sv}"))
            names = qdbus_cast<QVariantMap>(argument).keys();
    } else {
        names = values.toMap().keys();
    }
    // Invalidated properties come as names without values, which is enough since only names are
    // compared.
    if (arguments.size() > 2)
        names += arguments.at(2).toStringList();
    if (isNews(arguments.at(0).toString(), names))
        emit changed();
}

void AccessoryAnnouncements::objectsChanged()
{
    emit changed();
}
