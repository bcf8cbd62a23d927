#pragma once

#include <QDBusConnection>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QDBusMessage>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>

// The Bluetooth daemon on the system bus (org.bluez), and UPower's devices beside it. Calls
// never block; answers arrive on the thread of `context`, and not at all once it is gone. The
// bus is injected, so tests talk to stand-ins on a bus of their own.
namespace BlueZ {

inline constexpr const char *service = "org.bluez";
inline constexpr const char *deviceInterface = "org.bluez.Device1";
inline constexpr const char *batteryInterface = "org.bluez.Battery1";

// Object path -> interface -> its properties, as the object manager reports them.
using Objects = QMap<QString, QMap<QString, QVariantMap>>;

// Every object of the daemon; nothing when it is not there or answers something else.
void objects(const QDBusConnection &bus, QObject *context, std::function<void(std::optional<Objects>)> done,
             std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Connect() or Disconnect() on a device object; `done` gets whether it succeeded.
void callDevice(const QDBusConnection &bus, const QString &path, const QString &method, QObject *context,
                std::function<void(bool)> done, std::chrono::milliseconds timeout = std::chrono::seconds(30));

} // namespace BlueZ

namespace UPower {

inline constexpr const char *service = "org.freedesktop.UPower";
inline constexpr const char *deviceInterface = "org.freedesktop.UPower.Device";

// The properties of every device UPower knows, in its order; nothing when it is not there.
void devices(const QDBusConnection &bus, QObject *context, std::function<void(std::optional<QList<QVariantMap>>)> done,
             std::chrono::milliseconds timeout = std::chrono::seconds(5));

} // namespace UPower

// Hears the Bluetooth daemon and UPower announce what moves an accessory's reading: a device
// that comes, goes, connects or disconnects, a battery level or charge state. Only the two
// daemons' own connections are heard; signal strength and the like are not news. Delete it to
// stop hearing.
class AccessoryAnnouncements : public QObject
{
    Q_OBJECT
public:
    explicit AccessoryAnnouncements(QDBusConnection bus, QObject *parent = nullptr);

    // Whether a PropertiesChanged of `interface` with these changed and invalidated names is news.
    static bool isNews(const QString &interface, const QStringList &names);

signals:
    void changed();

private slots:
    void propertiesChanged(const QDBusMessage &message);
    void objectsChanged();
};
