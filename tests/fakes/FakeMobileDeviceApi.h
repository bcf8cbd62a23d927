/*
 * Plays a device library from a table of values and return codes, and logs calls as text so that a
 * test can check their order. A session runs on a device handle; starting a service yields a
 * connection number derived from that handle, through which replies are then taken from the
 * device's queue. The log is guarded for use from two threads, while the table is meant to be
 * filled before the reader starts.
 */
#pragma once

#include <QMap>
#include <QMutex>
#include <QStringList>

#include "Widgets/Devices/MobileDevices.h"

// A phone library in memory: devices by handle with their values and answers, watches behind
// the companion service, and a log of every call ("connect 1", "copyValue 1 <domain> <key>").
class FakeMobileDeviceApi : public MobileDeviceApi
{
public:
    // The defaults describe a paired device on which every step succeeds.
    struct Device
    {
        QVariant identifier = QStringLiteral("UDID");
        bool hasIdentifier = true;
        int connect = 0, isPaired = 1, validatePairing = 0, startSession = 0;
        QMap<QString, QVariant> values; // "<domain>/<key>"; general values under "/<key>"
        int startService = 0;
        // Replies of the companion service, in order; a missing one fails the receive.
        QList<QVariant> replies;
    };

    QMap<Handle, Device> devices;
    bool companion = true;
    Notify notify;

    bool hasCompanionService() const override { return companion; }
    int subscribe(Notify n) override
    {
        log(QStringLiteral("subscribe"));
        // Kept so that the test can report devices itself by calling it.
        notify = std::move(n);
        return 0;
    }
    // An unknown handle reads as a default Device, so it connects with 0 and counts as paired.
    int connect(Handle d) override { return logged("connect", d, devices.value(d).connect); }
    int disconnect(Handle d) override { return logged("disconnect", d, 0); }
    int isPaired(Handle d) override { return logged("isPaired", d, devices.value(d).isPaired); }
    int validatePairing(Handle d) override { return logged("validatePairing", d, devices.value(d).validatePairing); }
    int startSession(Handle d) override { return logged("startSession", d, devices.value(d).startSession); }
    int stopSession(Handle d) override { return logged("stopSession", d, 0); }
    std::optional<Value> copyValue(Handle d, const QString &domain, const QString &key) override
    {
        // An empty domain is logged as "-" to keep the fields apart, but looked up as an empty
        // prefix: key "Name" is stored under "/Name".
        log(QStringLiteral("copyValue %1 %2 %3").arg(d).arg(domain.isEmpty() ? QStringLiteral("-") : domain, key));
        const auto values = devices.value(d).values;
        const QString k = domain + QLatin1Char('/') + key;
        return values.contains(k) ? std::optional(values.value(k)) : std::nullopt;
    }
    // Not logged, so calls() shows no trace of it.
    std::optional<Value> copyIdentifier(Handle d) override
    {
        const Device device = devices.value(d);
        return device.hasIdentifier ? std::optional(device.identifier) : std::nullopt;
    }
    int startService(Handle d, const QString &name, Connection *connection) override
    {
        log(QStringLiteral("startService %1 %2").arg(d).arg(name));
        const int rc = devices.value(d).startService;
        // Device 1 gets connection 101, and receive() takes the 100 off again. On failure the
        // output is left untouched.
        if (rc == 0)
            *connection = d + 100;
        return rc;
    }
    int send(Connection c, const QVariantMap &message, int format) override
    {
        QStringList parts;
        // The map iterates in key order, so the text does not depend on insertion order: B=2 and
        // A=1 are logged as "A=1,B=2".
        for (auto it = message.cbegin(); it != message.cend(); ++it)
            parts << it.key() + QLatin1Char('=') + it.value().toString();
        log(QStringLiteral("send %1 %2 %3").arg(c).arg(format).arg(parts.join(QLatin1Char(','))));
        return 0;
    }
    int receive(Connection c, std::optional<Value> *reply) override
    {
        // The reference matters: takeFirst() must shorten the stored queue, not a copy, or the
        // same reply would come back each time.
        QList<QVariant> &queue = devices[c - 100].replies;
        if (queue.isEmpty())
            return -1;
        *reply = queue.takeFirst();
        return 0;
    }
    void invalidate(Connection c) override { log(QStringLiteral("invalidate %1").arg(c)); }
    // No count is kept; a test matches retains and releases in the log.
    void retain(Handle d) override { log(QStringLiteral("retain %1").arg(d)); }
    void release(Handle d) override { log(QStringLiteral("release %1").arg(d)); }

    QStringList calls() const
    {
        // Returns a copy made under the lock, so the caller can read it while the worker goes on
        // logging.
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    void clearCalls()
    {
        QMutexLocker lock(&m_mutex);
        m_calls.clear();
    }

private:
    void log(const QString &call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << call;
    }
    int logged(const char *name, Handle d, int rc)
    {
        log(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(d));
        return rc;
    }
    mutable QMutex m_mutex; // the reader calls from its worker thread
    QStringList m_calls;
};
