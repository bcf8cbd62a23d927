/*
 * Reads battery levels of iPhones, iPads and their paired watches through libimobiledevice, loaded
 * at run time. A worker thread does the device work: start() subscribes to attach and detach
 * events, handle() turns them into lists of handles by device identifier, and readBatteries()
 * walks those lists and passes the result back through onMainThread(). The adapter in the second
 * half hides the C library behind numbered tokens and turns property lists into QVariants. When
 * the library can't be loaded the adapter is null, start() does nothing and readings come back
 * empty.
 */
#include "Widgets/Devices/MobileDevices.h"

#include <QCoreApplication>
#include <QPointer>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "Platform/OffThread.h"

namespace {

using Api = MobileDeviceApi;

const QString kBattery = QStringLiteral("com.apple.mobile.battery");

bool isNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// A level: a number (not a truth value) within 0...100, its whole part.
std::optional<int> levelOf(const std::optional<QVariant> &value)
{
    if (!value || !isNumber(*value) || value->metaType().id() == QMetaType::Bool)
        return std::nullopt;
    // The range is tested before the fraction is cut: 87.9 gives 87, but 100.5 gives nothing
    // rather than 100. NaN passes both comparisons, so isfinite() has to stop it before the cast
    // to int.
    const double number = value->toDouble();
    if (!std::isfinite(number) || number < 0 || number > 100)
        return std::nullopt;
    return int(number);
}

// Accepts a boolean or a non-zero number. A missing value or a text such as "true" counts as
// false.
bool truthOf(const std::optional<QVariant> &value)
{
    return value && isNumber(*value) && value->toDouble() != 0;
}

// Takes text as it is and converts nothing, so a number in a name field is treated as a missing
// name.
std::optional<QString> textOf(const std::optional<QVariant> &value)
{
    if (!value || value->metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value->toString();
}

} // namespace

// --- the reader --------------------------------------------------------------------------

MobileDevices::MobileDevices(std::unique_ptr<MobileDeviceApi> api, QObject *parent)
    : QObject(parent)
    , m_api(std::move(api))
{
    m_thread.setObjectName(QStringLiteral("Tamsel.MobileDevices"));
    // The worker has no parent, since Qt won't move an object with a parent to another thread. It
    // is deleted when the thread finishes.
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

// The blocking call queues behind work already posted, so a read under way finishes first and
// destruction may wait for it. It must not run on the worker thread itself, where it would
// deadlock. The adapter goes before quit(), because its release needs the worker's event loop
// still running.
MobileDevices::~MobileDevices()
{
    // The adapter ends the library's subscription; after that no event can reach the worker.
    QMetaObject::invokeMethod(m_worker, [this] { m_api.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

MobileDevices &MobileDevices::shared()
{
    static MobileDevices instance(loadLibrary(LibraryPaths()));
    return instance;
}

// Queues fn on the worker thread and returns at once. Queued calls run one after another in the
// order posted, which is why m_devices has no lock: handle() and the read in readBatteries() both
// run there.
template <typename Fn>
void MobileDevices::onWorker(Fn fn)
{
    QMetaObject::invokeMethod(m_worker, std::move(fn), Qt::QueuedConnection);
}

void MobileDevices::start()
{
    if (!m_api || m_subscribed)
        return;
    // Set when the work is queued, so a second start() doesn't subscribe again.
    m_subscribed = true;
    onWorker([this] {
        // The callback may come on the library's own event thread, so it only posts the event to
        // the worker. A zero handle means no device and is dropped.
        m_api->subscribe([this](Api::Handle device, std::uint32_t message) {
            if (device)
                onWorker([this, device, message] { handle(device, message); });
        });
    });
}

// Runs on the worker and keeps one list of handles for each identifier. A phone seen by cable and
// by network has two handles in the same list; when one goes, the other stays usable.
void MobileDevices::handle(Api::Handle device, std::uint32_t message)
{
    const auto identifier = m_api->copyIdentifier(device);
    if (!identifier)
        return;
    const QString udid = textOf(identifier).value_or(QString());
    if (message == Api::attached) {
        // Each listed handle is retained once, and released below only if it was really in the
        // list, so a stray detach can't release too often.
        m_api->retain(device);
        m_devices[udid].append(device);
        // onDeviceAdded is looked up and called on the thread this object lives on, not on the
        // worker.
        QMetaObject::invokeMethod(this, [this] {
            if (onDeviceAdded)
                onDeviceAdded();
        }, Qt::QueuedConnection);
    } else if (message == Api::detached) {
        // The list may become empty but stays in the map; readBatteries() then finds no handle to
        // try for that device.
        const auto it = m_devices.find(udid);
        if (it != m_devices.end() && it->second.removeOne(device))
            m_api->release(device);
    }
}

void MobileDevices::readBatteries(QObject *context, std::function<void(QList<DeviceBattery>)> done)
{
    // The context may be destroyed while the worker reads, so it is held by a QPointer rather than
    // a plain pointer.
    QPointer<QObject> guard(context);
    auto deliver = [guard, done](QList<DeviceBattery> result) {
        onMainThread(guard, [done, result] {
            if (done)
                done(result);
        });
    };
    // The empty answer takes the same route as a real one, so callers need no separate case for an
    // absent library.
    if (!m_api) {
        deliver({});
        return;
    }
    onWorker([this, deliver] {
        QList<DeviceBattery> result;
        for (const auto &[udid, handles] : m_devices) {
            for (Api::Handle device : handles) {
                // Handles are tried in the order they arrived, and the first that yields a reading
                // ends the search. A device on both cable and network is therefore listed once,
                // and the second connection serves as a fallback when the first fails.
                if (const auto readings = read(device)) {
                    result += *readings;
                    break;
                }
            }
        }
        deliver(result);
    });
}

// Reads one device and its watches over a single connection. The order matters: connect, check the
// pairing, start a session, read, then stop the session and disconnect. Every return after a
// successful connect must undo what has been opened so far. Nothing is returned when the phone's
// own level is missing or out of range, which lets readBatteries() try the next handle.
std::optional<QList<DeviceBattery>> MobileDevices::read(Api::Handle device)
{
    if (!m_api || m_api->connect(device) != 0)
        return std::nullopt;
    // isPaired() answers 1 or 0 while the two calls after it return 0 on success, hence the
    // opposite comparisons. The cheaper local check comes first.
    if (m_api->isPaired(device) == 0 || m_api->validatePairing(device) != 0 || m_api->startSession(device) != 0) {
        m_api->disconnect(device);
        return std::nullopt;
    }
    const auto level = levelOf(m_api->copyValue(device, kBattery, QStringLiteral("BatteryCurrentCapacity")));
    if (!level) {
        m_api->stopSession(device);
        m_api->disconnect(device);
        return std::nullopt;
    }
    // These two values are asked for without a domain, unlike the battery values. A device that
    // doesn't tell its class is called an iPhone.
    const QString kind = textOf(m_api->copyValue(device, {}, QStringLiteral("DeviceClass"))).value_or(QStringLiteral("iPhone"));
    const auto own = textOf(m_api->copyValue(device, {}, QStringLiteral("DeviceName")));
    const bool charging = truthOf(m_api->copyValue(device, kBattery, QStringLiteral("BatteryIsCharging")));
    QList<DeviceBattery> readings{{name(own, kind), *level, charging, QDateTime::currentDateTime()}};
    // Watches are reached through the phone, so they have to be read before its session and
    // connection are closed.
    readings += watches(device);
    m_api->stopSession(device);
    m_api->disconnect(device);
    return readings;
}

// Asks the phone's companion service for its paired watches and then for each watch's values. The
// service is optional: if it is absent or won't start, the list is empty and the phone's own
// reading still stands.
QList<DeviceBattery> MobileDevices::watches(Api::Handle device)
{
    QList<DeviceBattery> readings;
    if (!m_api->hasCompanionService())
        return readings;
    Api::Connection connection = 0;
    if (m_api->startService(device, QStringLiteral("com.apple.companion_proxy"), &connection) != 0 || !connection)
        return readings;

    // One exchange: send a message, then wait for its answer. Answers carry nothing here that ties
    // them to a question, so requests must not overlap. A reply that isn't a dictionary counts as
    // a failure.
    auto request = [&](const QVariantMap &message) -> std::optional<QVariantMap> {
        if (m_api->send(connection, message, 200) != 0)
            return std::nullopt;
        std::optional<QVariant> reply;
        if (m_api->receive(connection, &reply) != 0 || !reply || reply->metaType().id() != QMetaType::QVariantMap)
            return std::nullopt;
        return reply->toMap();
    };

    QStringList ids;
    if (const auto registry = request({{QStringLiteral("Command"), QStringLiteral("GetDeviceRegistry")}})) {
        const QVariant paired = registry->value(QStringLiteral("PairedDevicesArray"));
        if (paired.metaType().id() == QMetaType::QVariantList) {
            // A single identifier that isn't text discards the whole list, so no watch is asked
            // for with a converted identifier.
            bool allText = true;
            for (const QVariant &id : paired.toList()) {
                allText = allText && id.metaType().id() == QMetaType::QString;
                ids << id.toString();
            }
            if (!allText)
                ids.clear();
        }
    }
    for (const QString &watch : ids) {
        // Fetches one value of one watch. The answer holds the value in an inner dictionary under
        // the same key, and a key that is absent there is reported as no value.
        auto value = [&](const QString &key) -> std::optional<QVariant> {
            const auto reply = request({{QStringLiteral("Command"), QStringLiteral("GetValueFromRegistry")},
                                        {QStringLiteral("GetValueGizmoUDIDKey"), watch},
                                        {QStringLiteral("GetValueKeyKey"), key}});
            if (!reply)
                return std::nullopt;
            const QVariant values = reply->value(QStringLiteral("RetrieveValueDict"));
            if (values.metaType().id() != QMetaType::QVariantMap || !values.toMap().contains(key))
                return std::nullopt;
            return values.toMap().value(key);
        };
        // The level is asked for first, so a watch without one is skipped before two more requests
        // are spent on it.
        const auto level = levelOf(value(QStringLiteral("BatteryCurrentCapacity")));
        if (!level)
            continue;
        const bool charging = truthOf(value(QStringLiteral("BatteryIsCharging")));
        const auto own = textOf(value(QStringLiteral("DeviceName")));
        readings.append({name(own, QStringLiteral("Apple Watch")), *level, charging, QDateTime::currentDateTime()});
    }
    // Failures inside the loop skip a watch rather than leave the method, so the connection opened
    // above is closed here in each case.
    m_api->invalidate(connection);
    return readings;
}

// Adds the kind to a name that doesn't already show it. For kind "iPhone", "My iPhone" stays as it
// is and "Travel" becomes "Travel (iPhone)". For a watch the word "watch" is enough, so "Running
// Watch" gets no suffix. The comparison ignores case, and an empty or missing name gives the kind
// alone.
QString MobileDevices::name(const std::optional<QString> &own, const QString &kind)
{
    if (!own || own->isEmpty())
        return kind;
    const QString keyword = kind == QLatin1String("Apple Watch") ? QStringLiteral("watch") : kind.toLower();
    if (own->toLower().contains(keyword))
        return *own;
    return *own + QStringLiteral(" (") + kind + QStringLiteral(")");
}

// --- libimobiledevice ----------------------------------------------------------------------

namespace {

// The parts of the libraries' C interfaces used here (libimobiledevice 1.3, libplist 2.2).
using plist_t = void *;
using idevice_t = void *;
using lockdownd_client_t = void *;
using lockdownd_service_descriptor_t = void *;
using companion_proxy_client_t = void *;
// The library fills this struct and event() reads it through a pointer, so the order and types of
// the fields must match the C declaration.
struct idevice_event_t
{
    int event; // 1 added, 2 removed, 3 paired
    const char *udid;
    int conn_type; // 1 usbmuxd (cable), 2 network
};
using idevice_event_cb_t = void (*)(const idevice_event_t *, void *);

// Compared with the numbers plist_get_node_type returns, so the order counts: PLIST_BOOLEAN is 0
// and PLIST_DICT is 5. Later types fall to the default case in toVariant().
enum PlistType { PLIST_BOOLEAN, PLIST_UINT, PLIST_REAL, PLIST_STRING, PLIST_ARRAY, PLIST_DICT };
// Bit values 2 and 4. connect() passes just one of them, so a handle is opened over the kind of
// connection it was announced on.
constexpr int kLookupUsbmux = 1 << 1;
constexpr int kLookupNetwork = 1 << 2;

// Pointers to the C functions, filled by loadLibrary(). The companion group may stay null when the
// library lacks it; the rest must be bound before an adapter is built.
struct Functions
{
    int (*eventSubscribe)(idevice_event_cb_t, void *) = nullptr;
    int (*eventUnsubscribe)() = nullptr;
    int (*deviceNew)(idevice_t *, const char *, int) = nullptr;
    int (*deviceFree)(idevice_t) = nullptr;
    int (*lockdownNew)(idevice_t, lockdownd_client_t *, const char *) = nullptr;
    int (*lockdownFree)(lockdownd_client_t) = nullptr;
    int (*readPairRecord)(const char *, char **, std::uint32_t *) = nullptr;
    int (*validatePair)(lockdownd_client_t, void *) = nullptr;
    int (*startSession)(lockdownd_client_t, const char *, char **, int *) = nullptr;
    int (*stopSession)(lockdownd_client_t, const char *) = nullptr;
    int (*getValue)(lockdownd_client_t, const char *, const char *, plist_t *) = nullptr;
    // Companion service (watches).
    int (*startService)(lockdownd_client_t, const char *, lockdownd_service_descriptor_t *) = nullptr;
    int (*descriptorFree)(lockdownd_service_descriptor_t) = nullptr;
    int (*proxyNew)(idevice_t, lockdownd_service_descriptor_t, companion_proxy_client_t *) = nullptr;
    int (*proxyFree)(companion_proxy_client_t) = nullptr;
    int (*proxySend)(companion_proxy_client_t, plist_t) = nullptr;
    int (*proxyReceive)(companion_proxy_client_t, plist_t *) = nullptr;
    // libplist.
    void (*plistFromMemory)(const char *, std::uint32_t, plist_t *) = nullptr;
    plist_t (*newDict)() = nullptr;
    plist_t (*newString)(const char *) = nullptr;
    void (*dictSetItem)(plist_t, const char *, plist_t) = nullptr;
    plist_t (*dictGetItem)(plist_t, const char *) = nullptr;
    void (*dictNewIter)(plist_t, void **) = nullptr;
    void (*dictNextItem)(plist_t, void *, char **, plist_t *) = nullptr;
    std::uint32_t (*arraySize)(plist_t) = nullptr;
    plist_t (*arrayItem)(plist_t, std::uint32_t) = nullptr;
    void (*plistFree)(plist_t) = nullptr;
    int (*nodeType)(plist_t) = nullptr;
    void (*stringValue)(plist_t, char **) = nullptr;
    void (*uintValue)(plist_t, std::uint64_t *) = nullptr;
    void (*realValue)(plist_t, double *) = nullptr;
    void (*boolValue)(plist_t, std::uint8_t *) = nullptr;
};

// Looks up one symbol and reports whether it exists. The cast can't check the signature, so the
// type declared in Functions has to agree with the library's.
template <typename T>
bool bind(void *library, const char *symbol, T &slot)
{
    slot = reinterpret_cast<T>(dlsym(library, symbol));
    return slot != nullptr;
}

// Implements MobileDeviceApi on top of the bound C functions. Callers hold tokens, and the real
// pointers stay in m_entries and m_proxies, so an unknown or closed token leads to an error result
// instead of a stale pointer. Status results follow the C convention of 0 for success, with -1 for
// failures found here.
class LibIMobileDevice : public MobileDeviceApi
{
public:
    LibIMobileDevice(Functions f, bool companion)
        : m_f(f)
        , m_companion(companion)
    {
    }
    // Unsubscribing comes first, because event() uses this object and its maps from the library's
    // thread.
    ~LibIMobileDevice() override
    {
        if (m_subscribed)
            m_f.eventUnsubscribe();
        for (auto &[token, entry] : m_entries)
            closeDevice(entry);
        for (auto &[token, proxy] : m_proxies)
            m_f.proxyFree(proxy);
    }

    bool hasCompanionService() const override { return m_companion; }

    int subscribe(Notify notify) override
    {
        // Stored before subscribing, since events may arrive before eventSubscribe() returns.
        m_notify = std::move(notify);
        const int rc = m_f.eventSubscribe(&LibIMobileDevice::event, this);
        m_subscribed = rc == 0;
        return rc;
    }

    int connect(Handle device) override
    {
        Entry *entry = find(device);
        if (!entry)
            return -1;
        // Closes what an earlier connect() left open, so connecting twice doesn't leak the first
        // connection.
        closeDevice(*entry);
        const QByteArray udid = entry->udid.toUtf8();
        const int lookup = entry->network ? kLookupNetwork : kLookupUsbmux;
        if (m_f.deviceNew(&entry->device, udid.constData(), lookup) != 0 || !entry->device) {
            entry->device = nullptr;
            return -1;
        }
        // One call opens the device and its lockdown service; a failure of either fails here.
        if (m_f.lockdownNew(entry->device, &entry->lockdown, "Tamsel") != 0 || !entry->lockdown) {
            entry->lockdown = nullptr;
            closeDevice(*entry);
            return -1;
        }
        return 0;
    }

    int disconnect(Handle device) override
    {
        if (Entry *entry = find(device))
            closeDevice(*entry);
        return 0;
    }

    // Looks for a pairing record with a host identifier and needs no open connection.
    // validatePairing() is the check that goes through the lockdown client.
    int isPaired(Handle device) override
    {
        Entry *entry = find(device);
        return entry && hostId(entry->udid).has_value() ? 1 : 0;
    }

    int validatePairing(Handle device) override
    {
        Entry *entry = find(device);
        return entry && entry->lockdown ? m_f.validatePair(entry->lockdown, nullptr) : -1;
    }

    int startSession(Handle device) override
    {
        Entry *entry = find(device);
        if (!entry || !entry->lockdown)
            return -1;
        const auto host = hostId(entry->udid);
        if (!host)
            return -1;
        // The library allocates the session identifier. It is copied into the entry, where
        // stopSession() needs it, and the C string is freed.
        char *session = nullptr;
        const int rc = m_f.startSession(entry->lockdown, host->constData(), &session, nullptr);
        if (session) {
            entry->session = QByteArray(session);
            std::free(session);
        }
        return rc;
    }

    int stopSession(Handle device) override
    {
        Entry *entry = find(device);
        if (!entry || !entry->lockdown || entry->session.isEmpty())
            return -1;
        const int rc = m_f.stopSession(entry->lockdown, entry->session.constData());
        // Cleared whatever the result, so the same session isn't stopped twice.
        entry->session.clear();
        return rc;
    }

    std::optional<Value> copyValue(Handle device, const QString &domain, const QString &key) override
    {
        Entry *entry = find(device);
        if (!entry || !entry->lockdown)
            return std::nullopt;
        // Both byte arrays are named so that their constData() pointers live until the C call is
        // done. An empty domain is passed as null, which is how read() asks for the name and
        // class.
        const QByteArray d = domain.toUtf8();
        const QByteArray k = key.toUtf8();
        plist_t value = nullptr;
        if (m_f.getValue(entry->lockdown, domain.isEmpty() ? nullptr : d.constData(), k.constData(), &value) != 0
            || !value)
            return std::nullopt;
        // toVariant() copies everything, so the property list can be freed straight after it.
        const auto result = toVariant(value, 0);
        m_f.plistFree(value);
        return result;
    }

    std::optional<Value> copyIdentifier(Handle device) override
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(device);
        if (it == m_entries.end())
            return std::nullopt;
        return Value(it->second.udid);
    }

    // Starts the named service and opens a companion client on it, whatever the name. Call it only
    // when hasCompanionService() is true, as the functions used here may be null otherwise.
    int startService(Handle device, const QString &name, Connection *connection) override
    {
        Entry *entry = find(device);
        if (!entry || !entry->lockdown || !connection)
            return -1;
        lockdownd_service_descriptor_t descriptor = nullptr;
        const QByteArray service = name.toUtf8();
        if (m_f.startService(entry->lockdown, service.constData(), &descriptor) != 0 || !descriptor)
            return -1;
        companion_proxy_client_t proxy = nullptr;
        const int rc = m_f.proxyNew(entry->device, descriptor, &proxy);
        // The descriptor is needed only to create the client and is freed whether or not that
        // worked.
        m_f.descriptorFree(descriptor);
        if (rc != 0 || !proxy)
            return -1;
        *connection = ++m_lastToken;
        m_proxies.emplace(*connection, proxy);
        return 0;
    }

    int send(Connection connection, const QVariantMap &message, int format) override
    {
        const auto it = m_proxies.find(connection);
        // The companion service speaks binary property lists only.
        if (it == m_proxies.end() || format != 200)
            return -1;
        plist_t dict = m_f.newDict();
        // Only text fields are sent; others are left out without an error. The dictionary takes
        // ownership of each string added, so freeing it below frees them too.
        for (auto field = message.cbegin(); field != message.cend(); ++field) {
            if (field.value().metaType().id() == QMetaType::QString)
                m_f.dictSetItem(dict, field.key().toUtf8().constData(),
                                m_f.newString(field.value().toString().toUtf8().constData()));
        }
        const int rc = m_f.proxySend(it->second, dict);
        m_f.plistFree(dict);
        return rc;
    }

    int receive(Connection connection, std::optional<Value> *reply) override
    {
        const auto it = m_proxies.find(connection);
        if (it == m_proxies.end() || !reply)
            return -1;
        plist_t answer = nullptr;
        const int rc = m_f.proxyReceive(it->second, &answer);
        // The answer is converted and freed whatever the result code. If none came, *reply keeps
        // its old value, so callers should pass it in empty.
        if (answer) {
            *reply = toVariant(answer, 0);
            m_f.plistFree(answer);
        }
        return rc;
    }

    void invalidate(Connection connection) override
    {
        const auto it = m_proxies.find(connection);
        if (it == m_proxies.end())
            return;
        m_f.proxyFree(it->second);
        m_proxies.erase(it);
    }

private:
    // One device on one kind of connection. udid and network are set when the entry is made and
    // don't change; the device, lockdown client and session exist only between connect() and
    // closeDevice().
    struct Entry
    {
        QString udid;
        bool network = false;
        idevice_t device = nullptr;
        lockdownd_client_t lockdown = nullptr;
        QByteArray session;
    };

    // The C callback, which gets this object back through userdata. Pairing events (3) are
    // dropped, while 1 and 2 go on unchanged to be compared with Api::attached and Api::detached
    // in handle().
    static void event(const idevice_event_t *event, void *userdata)
    {
        auto *self = static_cast<LibIMobileDevice *>(userdata);
        if (!event || !event->udid || (event->event != 1 && event->event != 2))
            return;
        const Handle handle = self->handleFor(QString::fromUtf8(event->udid), event->conn_type == 2);
        if (self->m_notify)
            self->m_notify(handle, std::uint32_t(event->event));
    }

    // One handle per device and connection type, for as long as the adapter lives.
    Handle handleFor(const QString &udid, bool network)
    {
        std::lock_guard lock(m_mutex);
        // Reusing the token is what lets a detach event match the handle stored at attach. The
        // same device by cable and by network gets two tokens, as the connection type is part of
        // the match.
        for (const auto &[token, entry] : m_entries) {
            if (entry.udid == udid && entry.network == network)
                return token;
        }
        const Handle token = ++m_lastToken;
        m_entries.emplace(token, Entry{udid, network});
        return token;
    }

    // The pointer is used after the lock is released. That holds because std::map doesn't move its
    // elements on insertion and entries aren't erased while the adapter lives; erasing one would
    // break it.
    Entry *find(Handle device)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(device);
        return it == m_entries.end() ? nullptr : &it->second;
    }

    // Frees the lockdown client before the device it was opened on. Clearing the fields makes a
    // second call harmless, which connect() and the destructor rely on.
    void closeDevice(Entry &entry)
    {
        if (entry.lockdown)
            m_f.lockdownFree(entry.lockdown);
        if (entry.device)
            m_f.deviceFree(entry.device);
        entry.lockdown = nullptr;
        entry.device = nullptr;
        entry.session.clear();
    }

    // The host identifier of this computer's pairing record for the device, if it has one.
    std::optional<QByteArray> hostId(const QString &udid)
    {
        char *data = nullptr;
        std::uint32_t size = 0;
        if (m_f.readPairRecord(udid.toUtf8().constData(), &data, &size) != 0 || !data)
            return std::nullopt;
        plist_t record = nullptr;
        m_f.plistFromMemory(data, size, &record);
        // The parsed record is separate from the raw bytes, so they are freed before the result is
        // even checked.
        std::free(data);
        if (!record)
            return std::nullopt;
        std::optional<QByteArray> host;
        const auto fields = toVariant(record, 0);
        m_f.plistFree(record);
        if (fields && fields->metaType().id() == QMetaType::QVariantMap) {
            const QVariant id = fields->toMap().value(QStringLiteral("HostID"));
            if (id.metaType().id() == QMetaType::QString && !id.toString().isEmpty())
                host = id.toString().toUtf8();
        }
        return host;
    }

    // Takes ownership of a string the library allocated. Null gives an empty QString, and free()
    // accepts null.
    QString takeString(char *text)
    {
        const QString value = text ? QString::fromUtf8(text) : QString();
        std::free(text);
        return value;
    }

    // A property list as plain values; nesting is cut off deep down, other types are left out.
    std::optional<QVariant> toVariant(plist_t node, int depth)
    {
        // The root has depth 0, so levels 0 to 16 are converted and anything at 17 is dropped.
        // This bounds the recursion.
        if (!node || depth > 16)
            return std::nullopt;
        switch (m_f.nodeType(node)) {
        case PLIST_BOOLEAN: {
            std::uint8_t b = 0;
            m_f.boolValue(node, &b);
            return QVariant(b != 0);
        }
        case PLIST_UINT: {
            std::uint64_t u = 0;
            m_f.uintValue(node, &u);
            return QVariant(qulonglong(u));
        }
        case PLIST_REAL: {
            double r = 0;
            m_f.realValue(node, &r);
            return QVariant(r);
        }
        case PLIST_STRING: {
            char *text = nullptr;
            m_f.stringValue(node, &text);
            return QVariant(takeString(text));
        }
        case PLIST_ARRAY: {
            QVariantList list;
            const std::uint32_t n = m_f.arraySize(node);
            for (std::uint32_t i = 0; i < n; ++i) {
                // Items that can't be converted are skipped, so positions in the list may differ
                // from those in the property list.
                if (auto item = toVariant(m_f.arrayItem(node, i), depth + 1))
                    list.append(*item);
            }
            return QVariant(list);
        }
        case PLIST_DICT: {
            QVariantMap map;
            void *iter = nullptr;
            m_f.dictNewIter(node, &iter);
            for (;;) {
                char *key = nullptr;
                plist_t value = nullptr;
                // A null key marks the end. The key is a copy that takeString() frees, but the
                // value still belongs to the dictionary and must not be freed here.
                m_f.dictNextItem(node, iter, &key, &value);
                if (!key) {
                    break;
                }
                const QString name = takeString(key);
                if (auto item = toVariant(value, depth + 1))
                    map.insert(name, *item);
            }
            // The library allocates the iterator and leaves freeing it to the caller.
            std::free(iter);
            return QVariant(map);
        }
        default:
            return std::nullopt;
        }
    }

    Functions m_f;
    bool m_companion;
    bool m_subscribed = false;
    Notify m_notify;
    std::mutex m_mutex; // guards m_entries: the library's event thread adds to it
    std::map<Handle, Entry> m_entries;
    std::map<Connection, companion_proxy_client_t> m_proxies;
    // Shared by device handles and connections. It is raised before use, so the first token is 1
    // and 0 can mean none.
    std::uint64_t m_lastToken = 0;
};

} // namespace

// Opens both libraries and binds their functions, or returns null if a library or a required
// function is missing. The libraries stay open on success, since the adapter calls into them for
// as long as it lives.
std::unique_ptr<MobileDeviceApi> MobileDevices::loadLibrary(const LibraryPaths &paths)
{
    void *device = dlopen(paths.imobiledevice.toUtf8().constData(), RTLD_LAZY | RTLD_LOCAL);
    void *plist = device ? dlopen(paths.plist.toUtf8().constData(), RTLD_LAZY | RTLD_LOCAL) : nullptr;
    if (!device || !plist)
        return nullptr;
    Functions f;
    // usbmuxd's pairing records come with libimobiledevice (it links libusbmuxd).
    const bool required =
        bind(device, "idevice_event_subscribe", f.eventSubscribe) && bind(device, "idevice_event_unsubscribe", f.eventUnsubscribe)
        && bind(device, "idevice_new_with_options", f.deviceNew) && bind(device, "idevice_free", f.deviceFree)
        && bind(device, "lockdownd_client_new", f.lockdownNew) && bind(device, "lockdownd_client_free", f.lockdownFree)
        && bind(device, "usbmuxd_read_pair_record", f.readPairRecord)
        && bind(device, "lockdownd_validate_pair", f.validatePair)
        && bind(device, "lockdownd_start_session", f.startSession) && bind(device, "lockdownd_stop_session", f.stopSession)
        && bind(device, "lockdownd_get_value", f.getValue) && bind(plist, "plist_from_memory", f.plistFromMemory)
        && bind(plist, "plist_new_dict", f.newDict) && bind(plist, "plist_new_string", f.newString)
        && bind(plist, "plist_dict_set_item", f.dictSetItem) && bind(plist, "plist_dict_get_item", f.dictGetItem)
        && bind(plist, "plist_dict_new_iter", f.dictNewIter) && bind(plist, "plist_dict_next_item", f.dictNextItem)
        && bind(plist, "plist_array_get_size", f.arraySize) && bind(plist, "plist_array_get_item", f.arrayItem)
        && bind(plist, "plist_free", f.plistFree) && bind(plist, "plist_get_node_type", f.nodeType)
        && bind(plist, "plist_get_string_val", f.stringValue) && bind(plist, "plist_get_uint_val", f.uintValue)
        && bind(plist, "plist_get_real_val", f.realValue) && bind(plist, "plist_get_bool_val", f.boolValue);
    if (!required)
        return nullptr;
    // Missing watch functions don't fail the load; they only turn the companion service off, so
    // phones are still read. The single & evaluates each bind() even after a miss, where && would
    // stop at the first.
    const bool companion = bind(device, "lockdownd_start_service", f.startService)
                           & bind(device, "lockdownd_service_descriptor_free", f.descriptorFree)
                           & bind(device, "companion_proxy_client_new", f.proxyNew)
                           & bind(device, "companion_proxy_client_free", f.proxyFree)
                           & bind(device, "companion_proxy_send", f.proxySend)
                           & bind(device, "companion_proxy_receive", f.proxyReceive);
    return std::make_unique<LibIMobileDevice>(f, companion);
}
