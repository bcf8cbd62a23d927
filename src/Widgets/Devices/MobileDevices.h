#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "Widgets/Devices/DeviceBattery.h"

// What the reader needs of the phone library: find devices, open a session, read values, and
// talk to the phone's companion service for its paired watches. Every call but subscribe()'s
// callback is made on the reader's worker thread, one at a time. Results follow the library's
// convention: 0 is success.
class MobileDeviceApi
{
public:
    // A device under one connection type (cable or network); 0 is none.
    using Handle = std::uint64_t;
    // A service connection; 0 is none.
    using Connection = std::uint64_t;
    enum Message : std::uint32_t { attached = 1, detached = 2 };
    // Called on a thread of the library's choosing.
    using Notify = std::function<void(Handle, std::uint32_t message)>;
    // Property-list values: text, numbers, truth values, maps and lists.
    using Value = QVariant;

    virtual ~MobileDeviceApi() = default;

    // Whether the four companion-service operations are there (watch readings need them).
    virtual bool hasCompanionService() const = 0;

    // Reports every device found, on cable or network, and each one that goes away.
    virtual int subscribe(Notify notify) = 0;
    virtual int connect(Handle device) = 0;
    virtual int disconnect(Handle device) = 0;
    // Non-zero when this computer holds a pairing record for the device.
    virtual int isPaired(Handle device) = 0;
    virtual int validatePairing(Handle device) = 0;
    virtual int startSession(Handle device) = 0;
    virtual int stopSession(Handle device) = 0;
    // A value of the device's general values (no domain) or of a domain.
    virtual std::optional<Value> copyValue(Handle device, const QString &domain, const QString &key) = 0;
    virtual std::optional<Value> copyIdentifier(Handle device) = 0;

    virtual int startService(Handle device, const QString &name, Connection *connection) = 0;
    // Sends one message as a property list of `format` (200: binary).
    virtual int send(Connection connection, const QVariantMap &message, int format) = 0;
    virtual int receive(Connection connection, std::optional<Value> *reply) = 0;
    virtual void invalidate(Connection connection) = 0;

    virtual void retain(Handle) {}
    virtual void release(Handle) {}
};

// Battery levels of the phones and tablets this computer trusts, and of the watches paired
// with them, read through libimobiledevice when it is installed (usbmuxd finds the phones on
// a cable or on the network). Without it every read gives nothing.
class MobileDevices : public QObject
{
    Q_OBJECT
public:
    struct LibraryPaths
    {
        QString imobiledevice = QStringLiteral("libimobiledevice-1.0.so.6");
        QString plist = QStringLiteral("libplist-2.0.so.3");
    };
    // The library adapter, or nothing when a library or one of the required functions is missing.
    static std::unique_ptr<MobileDeviceApi> loadLibrary(const LibraryPaths &paths);

    // `api` may be null: the reader then stays inert.
    explicit MobileDevices(std::unique_ptr<MobileDeviceApi> api, QObject *parent = nullptr);
    ~MobileDevices() override;
    static MobileDevices &shared();

    bool hasApi() const { return m_api != nullptr; }

    // Runs on the main thread after a device was added to the table.
    std::function<void()> onDeviceAdded;

    // Starts listening for devices, once.
    void start();

    // Reads every device that answers: each phone or tablet followed by its watches. `done`
    // runs on the main thread, and not at all once `context` is gone.
    void readBatteries(QObject *context, std::function<void(QList<DeviceBattery>)> done);

    // The name shown for a device from its own name and its kind ("iPhone", "Apple Watch").
    static QString name(const std::optional<QString> &own, const QString &kind);

private:
    void handle(MobileDeviceApi::Handle device, std::uint32_t message);
    std::optional<QList<DeviceBattery>> read(MobileDeviceApi::Handle device);
    QList<DeviceBattery> watches(MobileDeviceApi::Handle device);
    template <typename Fn>
    void onWorker(Fn fn);

    std::unique_ptr<MobileDeviceApi> m_api;
    QThread m_thread;
    QObject *m_worker = nullptr;   // lives on m_thread
    bool m_subscribed = false;     // main thread
    // Touched on the worker only: identifier -> its handles, in order of attachment.
    std::map<QString, QList<MobileDeviceApi::Handle>> m_devices;
};
