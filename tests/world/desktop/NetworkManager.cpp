/*
 * Answers as NetworkManager on D-Bus, so that a client sees a working Wi-Fi link and can switch
 * connections on and off. The constructor fills an ObjectTree with the manager, device, access
 * point and settings objects, opens the Wi-Fi and claims the name last. ActivateConnection adds an
 * object through open and DeactivateConnection removes it; both finish on a timer, so clients see
 * the states in between. setState moves one connection along, while m_active holds the listed
 * paths and listActive copies them into the manager's property.
 */
#include "NetworkManager.h"

#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QScopeGuard>
#include <QTimer>

namespace {

const QString kBase = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kManager = QStringLiteral("org.freedesktop.NetworkManager");
const QString kSettingsPath = kBase + QStringLiteral("/Settings");
const QString kSettings = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString kConnection = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kVpn = QStringLiteral("org.freedesktop.NetworkManager.VPN.Connection");
const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString kWireless = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
const QString kAccessPoint = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");

const QString kWifiDevice = kBase + QStringLiteral("/Devices/1");
const QString kAccessPointPath = kBase + QStringLiteral("/AccessPoint/1");
const QString kWifiSettings = kSettingsPath + QStringLiteral("/1");
const QString kVpnSettings = kSettingsPath + QStringLiteral("/2");

// NetworkManager's numbers.
constexpr uint kStateConnectedGlobal = 70;
// Declared as uint so that QtDBus sends these numbers as type u; an int would go out as i.
constexpr uint kConnectivityFull = 4;
constexpr uint kDeviceTypeWifi = 2;
constexpr uint kDeviceActivated = 100;
constexpr uint kMeteredNo = 2;
constexpr uint kActivating = 1, kActivated = 2, kDeactivating = 3, kDeactivated = 4;
constexpr uint kVpnConnecting = 3, kVpnActivated = 5, kVpnDisconnected = 7;
constexpr int kSettleMs = 300;

// Wraps a path so that it is sent as D-Bus type o rather than as a string. The path / stands for
// no object, as in PrimaryConnection before the Wi-Fi is opened.
QVariant path(const QString &p)
{
    return QVariant::fromValue(QDBusObjectPath(p));
}

// A QList of QDBusObjectPath is sent as ao, whereas a QStringList would go out as type as. An
// empty list keeps its type, so ActiveConnections is still ao with nothing active.
QVariant paths(const QStringList &list)
{
    QList<QDBusObjectPath> result;
    for (const QString &p : list)
        result.append(QDBusObjectPath(p));
    return QVariant::fromValue(result);
}

using ConnectionSettings = QMap<QString, QVariantMap>;

// Grouped by section and then by key, which gives the bus type a{sa{sv}}. open copies id, uuid and
// type from the connection section, so they must be present. The ssid is a QByteArray because it
// travels as raw bytes, type ay.
ConnectionSettings wifiSettings()
{
    return {{QStringLiteral("connection"),
             {{QStringLiteral("id"), QStringLiteral("Harbour Wi-Fi")},
              {QStringLiteral("uuid"), QStringLiteral("5d1c7a36-2f0e-4a53-9c51-7c1f0b8a1e01")},
              {QStringLiteral("type"), QStringLiteral("802-11-wireless")},
              {QStringLiteral("interface-name"), QStringLiteral("wlan0")}}},
            {QStringLiteral("802-11-wireless"),
             {{QStringLiteral("ssid"), QByteArray("Harbour Wi-Fi")}, {QStringLiteral("mode"), QStringLiteral("infrastructure")}}},
            {QStringLiteral("ipv4"), {{QStringLiteral("method"), QStringLiteral("auto")}}}};
}

ConnectionSettings vpnSettings()
{
    return {{QStringLiteral("connection"),
             {{QStringLiteral("id"), QStringLiteral("Quay Office VPN")},
              {QStringLiteral("uuid"), QStringLiteral("9a4e2b71-63d8-4f0c-8e2a-1b5d7c3f9e02")},
              {QStringLiteral("type"), QStringLiteral("vpn")},
              {QStringLiteral("autoconnect"), false}}},
            {QStringLiteral("vpn"),
             {{QStringLiteral("service-type"), QStringLiteral("org.freedesktop.NetworkManager.openvpn")}}},
            {QStringLiteral("ipv4"), {{QStringLiteral("method"), QStringLiteral("auto")}}}};
}

} // namespace

NetworkManager::NetworkManager(QDBusConnection connection, JsonLines &calls, QObject *parent)
    : QObject(parent), m_tree(std::move(connection)), m_calls(calls)
{
    // GetSettings answers with this type, and QtDBus can send a custom type only once it is
    // registered.
    qDBusRegisterMetaType<ConnectionSettings>();
    m_tree.add(kBase, kManager,
               {{QStringLiteral("Version"), QStringLiteral("1.42.4")},
                {QStringLiteral("State"), kStateConnectedGlobal},
                {QStringLiteral("Connectivity"), kConnectivityFull},
                {QStringLiteral("ConnectivityCheckEnabled"), true},
                {QStringLiteral("NetworkingEnabled"), true},
                {QStringLiteral("WirelessEnabled"), true},
                {QStringLiteral("WirelessHardwareEnabled"), true},
                {QStringLiteral("WwanEnabled"), false},
                {QStringLiteral("Startup"), false},
                {QStringLiteral("Devices"), paths({kWifiDevice})},
                {QStringLiteral("AllDevices"), paths({kWifiDevice})},
                {QStringLiteral("ActiveConnections"), paths({})},
                {QStringLiteral("PrimaryConnection"), path(QStringLiteral("/"))},
                {QStringLiteral("PrimaryConnectionType"), QStringLiteral("802-11-wireless")},
                {QStringLiteral("Metered"), kMeteredNo}});
    m_tree.add(kWifiDevice, kDevice,
               {{QStringLiteral("Interface"), QStringLiteral("wlan0")},
                {QStringLiteral("IpInterface"), QStringLiteral("wlan0")},
                {QStringLiteral("Driver"), QStringLiteral("iwlwifi")},
                {QStringLiteral("DeviceType"), kDeviceTypeWifi},
                {QStringLiteral("State"), kDeviceActivated},
                {QStringLiteral("Managed"), true},
                {QStringLiteral("Metered"), kMeteredNo},
                {QStringLiteral("ActiveConnection"), path(QStringLiteral("/"))},
                {QStringLiteral("AvailableConnections"), paths({kWifiSettings})}});
    m_tree.add(kWifiDevice, kWireless,
               {{QStringLiteral("HwAddress"), QStringLiteral("02:00:00:57:0A:01")},
                {QStringLiteral("Mode"), 2u},
                {QStringLiteral("Bitrate"), 866700u},
                {QStringLiteral("AccessPoints"), paths({kAccessPointPath})},
                {QStringLiteral("ActiveAccessPoint"), path(kAccessPointPath)}});
    m_tree.add(kAccessPointPath, kAccessPoint,
               {{QStringLiteral("Ssid"), QByteArray("Harbour Wi-Fi")},
                {QStringLiteral("Frequency"), 5180u},
                {QStringLiteral("Strength"), QVariant::fromValue(uchar(78))},
                {QStringLiteral("HwAddress"), QStringLiteral("02:00:00:57:0A:FF")},
                {QStringLiteral("Mode"), 2u}});
    // Connections has to name the same paths as the profiles added below: ListConnections answers
    // from it, and activate accepts only paths that carry kConnection.
    m_tree.add(kSettingsPath, kSettings,
               {{QStringLiteral("Connections"), paths({kWifiSettings, kVpnSettings})},
                {QStringLiteral("Hostname"), QStringLiteral("world")},
                {QStringLiteral("CanModify"), false}});
    const std::pair<QString, ConnectionSettings> profiles[] = {{kWifiSettings, wifiSettings()},
                                                               {kVpnSettings, vpnSettings()}};
    for (const auto &[settingsPath, settings] : profiles) {
        m_tree.add(settingsPath, kConnection,
                   {{QStringLiteral("Unsaved"), false},
                    {QStringLiteral("Flags"), 0u},
                    {QStringLiteral("Filename"), QStringLiteral("/etc/NetworkManager/system-connections/")
                                                     + settings.value(QStringLiteral("connection")).value(QStringLiteral("id")).toString()
                                                     + QStringLiteral(".nmconnection")}});
    }
    // Methods belong to an interface, not to an object, so this one handler serves both profiles
    // and tells them apart by the path of the call.
    m_tree.addMethod(kConnection, QStringLiteral("GetSettings"), {{}, {QStringLiteral("a{sa{sv}}")}, [](const QDBusMessage &call) {
        return call.createReply(QVariant::fromValue(call.path() == kVpnSettings ? vpnSettings() : wifiSettings()));
    }});
    m_tree.addMethod(kSettings, QStringLiteral("ListConnections"), {{}, {QStringLiteral("ao")}, [this](const QDBusMessage &call) {
        return call.createReply(m_tree.property(kSettingsPath, kSettings, QStringLiteral("Connections")));
    }});
    m_tree.addMethod(kManager, QStringLiteral("GetDevices"), {{}, {QStringLiteral("ao")}, [](const QDBusMessage &call) {
        return call.createReply(paths({kWifiDevice}));
    }});
    m_tree.addMethod(kManager, QStringLiteral("GetAllDevices"), {{}, {QStringLiteral("ao")}, [](const QDBusMessage &call) {
        return call.createReply(paths({kWifiDevice}));
    }});
    m_tree.addMethod(kManager, QStringLiteral("state"), {{}, {QStringLiteral("u")}, [](const QDBusMessage &call) {
        return call.createReply(kStateConnectedGlobal);
    }});
    m_tree.addMethod(kManager, QStringLiteral("CheckConnectivity"), {{}, {QStringLiteral("u")}, [](const QDBusMessage &call) {
        return call.createReply(kConnectivityFull);
    }});
    const QStringList three{QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("o")};
    m_tree.addMethod(kManager, QStringLiteral("ActivateConnection"),
                     {three, {QStringLiteral("o")}, [this](const QDBusMessage &call) { return activate(call); }});
    m_tree.addMethod(kManager, QStringLiteral("DeactivateConnection"),
                     {{QStringLiteral("o")}, {}, [this](const QDBusMessage &call) { return deactivate(call); }});

    // The Wi-Fi is up from the start and carries the default route.
    const QString wifi = open(kWifiSettings, kActivated);
    // The path ends in ActiveConnection/1, as m_nextActive starts at 1. The Wi-Fi was opened as
    // kActivated, so no timer has to finish it.
    m_tree.setProperty(kBase, kManager, QStringLiteral("PrimaryConnection"), path(wifi));
    m_tree.setProperty(kWifiDevice, kDevice, QStringLiteral("ActiveConnection"), path(wifi));
    m_up = m_tree.own(service);
}

// Adds the object for one activation, lists it and returns its path. A settings path other than
// kVpnSettings is taken as the Wi-Fi, so callers must pass a known one; activate checks that
// first. Moving on from kActivating is left to the caller.
QString NetworkManager::open(const QString &settings, uint state)
{
    const ConnectionSettings values = settings == kVpnSettings ? vpnSettings() : wifiSettings();
    const QVariantMap connection = values.value(QStringLiteral("connection"));
    const bool vpn = settings == kVpnSettings;
    // Numbers are not reused: the Wi-Fi gets 1, the VPN 2, and the VPN brought up again 3. A timer
    // still waiting on an old path therefore cannot touch a newer connection.
    const QString active = kBase + QStringLiteral("/ActiveConnection/%1").arg(m_nextActive++);
    m_tree.add(active, kActive,
               {{QStringLiteral("Connection"), path(settings)},
                {QStringLiteral("SpecificObject"), path(vpn ? QStringLiteral("/") : kAccessPointPath)},
                {QStringLiteral("Id"), connection.value(QStringLiteral("id"))},
                {QStringLiteral("Uuid"), connection.value(QStringLiteral("uuid"))},
                {QStringLiteral("Type"), connection.value(QStringLiteral("type"))},
                {QStringLiteral("Devices"), paths({kWifiDevice})},
                {QStringLiteral("State"), state},
                {QStringLiteral("StateFlags"), 0u},
                {QStringLiteral("Default"), !vpn},
                {QStringLiteral("Default6"), false},
                {QStringLiteral("Vpn"), vpn},
                {QStringLiteral("Master"), path(QStringLiteral("/"))}});
    // A VPN gets a second interface on the same path, and setState later recognises a VPN by it.
    if (vpn)
        m_tree.add(active, kVpn,
                   {{QStringLiteral("VpnState"), state == kActivated ? kVpnActivated : kVpnConnecting},
                    {QStringLiteral("Banner"), QString()}});
    m_active.append(active);
    listActive();
    return active;
}

QDBusMessage NetworkManager::activate(const QDBusMessage &call)
{
    const QString settings = call.arguments().value(0).value<QDBusObjectPath>().path();
    QVariant answer;
    // Logs on every return below. The guard holds references and runs at the end of the scope, so
    // it sees the final value of answer, which stays empty when the connection is unknown. answer
    // must be declared before the guard, so that it is still alive when the guard runs.
    const auto logged = qScopeGuard([&] { m_calls.appendCall(service, call.member(), call.arguments(), answer); });
    if (!m_tree.has(settings, kConnection))
        return call.createErrorReply(QStringLiteral("org.freedesktop.NetworkManager.UnknownConnection"),
                                     QStringLiteral("Connection not found"));
    // A connection that is already listed, even one still coming up, is answered with its present
    // path rather than opened a second time.
    for (const QString &active : std::as_const(m_active)) {
        if (m_tree.property(active, kActive, QStringLiteral("Connection")).value<QDBusObjectPath>().path() == settings) {
            answer = path(active);
            return call.createReply(answer);
        }
    }
    const QString active = open(settings, kActivating);
    // The caller gets its path while the state is still kActivating, and the timer completes the
    // step. For the VPN, VpnState goes from 3 to 5 after 300 ms. With this as context, the timer
    // is dropped if the object is destroyed first.
    QTimer::singleShot(kSettleMs, this, [this, active] { setState(active, kActivated); });
    answer = path(active);
    return call.createReply(answer);
}

QDBusMessage NetworkManager::deactivate(const QDBusMessage &call)
{
    const QString active = call.arguments().value(0).value<QDBusObjectPath>().path();
    m_calls.appendCall(service, call.member(), call.arguments());
    // A path stays in m_active until the timer below has fired, so a second call within 300 ms is
    // accepted too. When its own timer fires the path is gone: setState returns early and the
    // removals do nothing.
    if (!m_active.contains(active))
        return call.createErrorReply(QStringLiteral("org.freedesktop.NetworkManager.ConnectionNotActive"),
                                     QStringLiteral("The connection was not active"));
    setState(active, kDeactivating);
    QTimer::singleShot(kSettleMs, this, [this, active] {
        // The last state has to be announced while the object exists, since setState ignores paths
        // that are gone. The list is refreshed at the end, when both m_active and the tree have
        // dropped the path.
        setState(active, kDeactivated);
        m_active.removeAll(active);
        m_tree.remove(active);
        listActive();
    });
    return call.createReply();
}

void NetworkManager::setState(const QString &active, uint state)
{
    if (!m_tree.has(active, kActive))
        return;
    constexpr uint kReasonNone = 1;
    // The property is written before the signal goes out, so a client that reads State on
    // StateChanged gets the new value.
    m_tree.setProperty(active, kActive, QStringLiteral("State"), state);
    m_tree.emitSignal(active, kActive, QStringLiteral("StateChanged"), {state, kReasonNone});
    if (m_tree.has(active, kVpn)) {
        // kDeactivating and kDeactivated both map to kVpnDisconnected. Taking a VPN down thus
        // writes 7 at the first step and 7 again at the second, which setProperty drops as
        // unchanged, while VpnStateChanged goes out both times.
        const uint vpnState = state == kActivated ? kVpnActivated : state == kActivating ? kVpnConnecting : kVpnDisconnected;
        m_tree.setProperty(active, kVpn, QStringLiteral("VpnState"), vpnState);
        m_tree.emitSignal(active, kVpn, QStringLiteral("VpnStateChanged"), {vpnState, kReasonNone});
    }
}

void NetworkManager::listActive()
{
    // m_active is the source and the property a copy, so this has to be called after each change
    // to m_active.
    m_tree.setProperty(kBase, kManager, QStringLiteral("ActiveConnections"), paths(m_active));
}
