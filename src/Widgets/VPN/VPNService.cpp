/*
 * Keeps a list of NetworkManager's VPN and WireGuard connections, with their states, in step with
 * the system bus, and switches single connections on or off. A refresh lists the settings paths,
 * then reads the settings not yet cached and the active connections side by side into a shared
 * Pass; when its last call has returned, settle() joins the two by uuid and publish() replaces the
 * list. Signals from the bus carry no data into the list: they drop a cached entry or ask for
 * another refresh. The generation counter lets a later refresh overrule an earlier one still
 * waiting for replies. The getters at the end derive what they return from the published list.
 */
#include "Widgets/VPN/VPNService.h"

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "Platform/ReadFailures.h"
#include "Preferences.h"
#include "Support/Demo.h"
#include "Widgets/NetworkInfo/NetworkInfoService.h"

namespace {

// The bus name and the manager's interface have the same text but fill different places in a call,
// hence two constants.
const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kManager = QStringLiteral("org.freedesktop.NetworkManager");
const QString kSettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString kSettings = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString kConnection = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

Q_LOGGING_CATEGORY(lcVPN, "tamsel.vpn")

const QString kSource = QStringLiteral("NetworkManager");

// Guards each arguments().first() below. The type is tested too, because an error message can
// carry arguments of its own.
bool answered(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// Why a reply brought nothing usable: the error's name, else that it did not read.
QString failureOf(const QDBusMessage &reply)
{
    // Tested first, since answered() is false for errors as well and would lose their name.
    if (reply.type() == QDBusMessage::ErrorMessage)
        return reply.errorName();
    return answered(reply) ? QStringLiteral("unreadable answer") : QStringLiteral("no answer");
}

} // namespace

// What one refresh gathers. The reply handlers share it through a shared_ptr, so it lives until
// the last of them is gone, even when a newer refresh has made it obsolete.
struct VPNService::Pass
{
    // Compared with m_generation in publish(), not before: an outdated pass still runs to its end,
    // and the settings it read stay in the cache.
    quint64 generation = 0;
    QStringList paths; // settings paths, in NetworkManager's order
    int waiting = 0;   // calls still out
    struct State
    {
        uint state = 0;
        QString path;
    };
    QHash<QString, State> active; // by uuid
};

// The status words are fixed keys that the code compares; only the text returned here is
// translated. A word other than the three tested reads as "Not connected".
QString VPNService::Connection::statusText() const
{
    if (status == QLatin1String("Connected"))
        return VPNService::tr("Connected");
    if (status == QLatin1String("Connecting"))
        return VPNService::tr("Connecting…");
    if (status == QLatin1String("Disconnecting"))
        return VPNService::tr("Disconnecting…");
    return VPNService::tr("Not connected");
}

// The base class takes options.prefs before the options are moved into m_options. From then on the
// initialisers must read m_options, which therefore has to stay declared ahead of m_bus and
// m_samples.
VPNService::VPNService(Options options, QObject *parent)
    : Service(ServiceKey::vpn, options.prefs ? options.prefs : &Preferences::shared(), parent, Starts::byTile)
    , m_options(std::move(options))
    , m_bus(m_options.bus ? *m_options.bus : QDBusConnection::systemBus())
    , m_samples(m_options.samples.value_or(Demo::isOn()))
{
    if (!m_options.refreshAddress)
        m_options.refreshAddress = [] { NetworkInfoService::shared().refresh(); };
    // If either function is missing both are replaced, so that name and flag come from one source.
    // Its changes are passed on as changed() because subtitle() depends on them.
    if (!m_options.countryName || !m_options.flag) {
        m_options.countryName = [] { return NetworkInfoService::shared().countryName(); };
        m_options.flag = [] { return NetworkInfoService::shared().flag(); };
        connect(&NetworkInfoService::shared(), &NetworkInfoService::changed, this, &VPNService::changed);
    }
    // A zero interval fires once control is back in the event loop, after the signals already
    // being handled.
    m_soon.setSingleShot(true);
    m_soon.setInterval(0);
    connect(&m_soon, &QTimer::timeout, this, &VPNService::refresh);
}

VPNService::~VPNService() = default;

// When the service is not running yet but is needed, onStart() follows and does the reading;
// refreshing here as well would read twice.
void VPNService::onStartCalled(bool)
{
    if (isRunning() || !needed())
        refresh();
}

// Subscribes before reading, so that a change made during the read is announced and leads to
// another one.
void VPNService::onStart()
{
    follow(true);
    // Whatever changed while nobody listened.
    refresh();
}

// Only the announcements end. The list, the cached settings and the subscriptions to each
// connection's Updated signal remain, so the cache is still corrected while stopped.
void VPNService::onStop()
{
    follow(false);
}

// Disconnecting needs exactly the arguments used for connecting, so both directions go through the
// same lambda and list of signals. refreshSoon() takes no arguments: whatever a signal says, it
// only prompts a new read.
void VPNService::follow(bool on)
{
    if (m_samples || !m_bus.isConnected())
        return;
    // Only NetworkManager's own connection can send these: the bus routes by the name's owner.
    const auto signal = [this, on](const QString &path, const QString &interface, const QString &name) {
        if (on)
            m_bus.connect(kService, path, interface, name, this, SLOT(refreshSoon()));
        else
            m_bus.disconnect(kService, path, interface, name, this, SLOT(refreshSoon()));
    };
    signal(kSettingsPath, kSettings, QStringLiteral("NewConnection"));
    signal(kSettingsPath, kSettings, QStringLiteral("ConnectionRemoved"));
    signal(kManagerPath, kProperties, QStringLiteral("PropertiesChanged")); // ActiveConnections
    // The empty path matches every object, as each active connection has a path of its own that is
    // not known beforehand.
    signal(QString(), kActive, QStringLiteral("StateChanged"));
    // NetworkManager coming or going.
    delete m_owner;
    // The old watcher goes in both directions, so following twice in a row does not leave two of
    // them.
    m_owner = nullptr;
    if (on) {
        m_owner = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &VPNService::refreshSoon);
    }
}

// Further announcements while the timer is pending add nothing: five signals in a burst lead to
// one refresh.
void VPNService::refreshSoon()
{
    if (!m_soon.isActive())
        m_soon.start();
}

// Sends a call without blocking and hands `done` whatever comes back, errors included. Handlers
// must check the reply themselves, and can rely on being run to keep their count of waiting calls.
void VPNService::call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments, std::function<void(const QDBusMessage &)> done)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(arguments);
    // Never start NetworkManager for us: without it there is simply no VPN.
    message.setAutoStartService(false);
    // A call that times out finishes with an error reply, so a silent service cannot hold a pass
    // open for good. The watcher is a child of this object: once the service is destroyed, no
    // handler runs with a dangling `this`.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, int(m_options.callTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->reply());
    });
}

// Starts a new generation, which makes every pass still under way obsolete. Except with sample
// data, the result arrives later through publish().
void VPNService::refresh()
{
    const quint64 generation = ++m_generation;
    if (m_samples) {
        m_connections = {{QStringLiteral("demo"), tr("Work VPN"), QStringLiteral("Connected")}};
        m_loaded = true;
        emit changed();
        return;
    }
    if (!m_bus.isConnected()) {
        ReadFailures::failed(lcVPN(), kSource, QStringLiteral("no system bus"));
        // Queued so that the signals come after refresh() has returned, as they do with a real
        // answer. The generation is checked then, in case another refresh came in between.
        QMetaObject::invokeMethod(this, [this, generation] { publish(generation, {}, {}); }, Qt::QueuedConnection);
        return;
    }
    call(kSettingsPath, kSettings, QStringLiteral("ListConnections"), {}, [this, generation](const QDBusMessage &reply) {
        const std::optional<QStringList> paths =
            answered(reply) ? NetworkManagerValues::objectPaths(reply.arguments().first()) : std::nullopt;
        ReadFailures::answered(lcVPN(), kSource, paths.has_value(), failureOf(reply));
        // An unreadable list is published as an empty one, so the tile leaves its "Checking…"
        // state.
        if (!paths) {
            publish(generation, {}, {});
            return;
        }
        auto pass = std::make_shared<Pass>();
        pass->generation = generation;
        pass->paths = *paths;
        // Held until both reads have been sent, so that neither settles the pass early.
        pass->waiting = 1;
        readSettings(pass);
        readActive(pass);
        --pass->waiting;
        settle(pass);
    });
}

// Asks only for connections without a cache entry. With ten known paths and one new one, a single
// GetSettings call goes out.
void VPNService::readSettings(const std::shared_ptr<Pass> &pass)
{
    for (const QString &path : std::as_const(pass->paths)) {
        // An entry holding nothing counts as known too: it marks a connection that is no VPN or
        // could not be read, and spares asking for it at every refresh.
        if (m_settings.contains(path))
            continue;
        // Subscribed once per path, since a second connect would deliver each signal twice. It
        // comes before the read, so that a change following the answer is noticed.
        if (!m_watched.contains(path)) {
            m_watched.insert(path);
            m_bus.connect(kService, path, kConnection, QStringLiteral("Updated"), this,
                          SLOT(onConnectionUpdated(QDBusMessage)));
        }
        ++pass->waiting;
        call(path, kConnection, QStringLiteral("GetSettings"), {}, [this, pass, path](const QDBusMessage &reply) {
            // A connection that did not answer is asked again next time; one that answered with
            // values of the wrong types is skipped until it changes.
            if (answered(reply)) {
                const auto settings = NetworkManagerValues::settings(reply.arguments().first());
                m_settings.insert(path, settings ? NetworkManagerValues::vpnEntry(*settings) : std::nullopt);
            }
            --pass->waiting;
            settle(pass);
        });
    }
}

// Finds the active connections, then asks each for its uuid and state. If the list or one of the
// property reads fails, the connections concerned are shown as disconnected.
void VPNService::readActive(const std::shared_ptr<Pass> &pass)
{
    ++pass->waiting;
    call(kManagerPath, kProperties, QStringLiteral("Get"), {kManager, QStringLiteral("ActiveConnections")},
         [this, pass](const QDBusMessage &reply) {
             const std::optional<QStringList> paths =
                 answered(reply) ? NetworkManagerValues::objectPaths(reply.arguments().first()) : std::nullopt;
             // The inner calls are counted before the outer one is released. With two active
             // connections the outer call's 1 grows to 3 and drops to 2, so the count cannot touch
             // zero in between.
             for (const QString &path : paths.value_or(QStringList())) {
                 ++pass->waiting;
                 call(path, kProperties, QStringLiteral("GetAll"), {kActive}, [this, pass, path](const QDBusMessage &reply) {
                     const auto properties =
                         answered(reply) ? NetworkManagerValues::propertyMap(reply.arguments().first()) : std::nullopt;
                     if (const auto active = properties ? NetworkManagerValues::active(*properties) : std::nullopt)
                         pass->active.insert(active->uuid, {active->state, path});
                     --pass->waiting;
                     settle(pass);
                 });
             }
             --pass->waiting;
             settle(pass);
         });
}

// Called after each reply, but goes on only at zero. Calls are added only while the count is above
// zero, so that happens once per pass.
void VPNService::settle(const std::shared_ptr<Pass> &pass)
{
    if (pass->waiting > 0)
        return;
    QList<Connection> list;
    QHash<QString, Paths> paths;
    for (const QString &path : std::as_const(pass->paths)) {
        // Nothing comes back both for a path that did not answer and for one that is not a VPN;
        // either is left out. Of two paths with the same uuid the first is kept, since the uuid is
        // the key for toggle().
        const auto entry = m_settings.value(path);
        if (!entry || paths.contains(entry->uuid))
            continue;
        const auto active = pass->active.constFind(entry->uuid);
        const bool isActive = active != pass->active.cend();
        list.append({entry->uuid, entry->name,
                     NetworkManagerValues::statusWord(isActive ? std::optional<uint>(active->state) : std::nullopt)});
        paths.insert(entry->uuid, {path, isActive ? active->path : QString()});
    }
    publish(pass->generation, list, paths);
}

// Replaces the list and the paths together, so that toggle() finds the paths for every listed id.
void VPNService::publish(quint64 generation, const QList<Connection> &list, const QHash<QString, Paths> &paths)
{
    // A newer refresh has started: its answer is the one to show.
    if (generation != m_generation)
        return;
    // Taken before the list is replaced. It is empty on the first load, which therefore causes no
    // new address lookup.
    const std::optional<Connection> before = primary();
    m_paths = paths;
    // The first result counts as news even when empty, because the subtitle then turns from
    // "Checking…" to "No VPN set up".
    const bool news = list != m_connections || !m_loaded;
    m_connections = list;
    m_loaded = true;
    if (news)
        emit changed();
    emit refreshed();
    if (!before)
        return;
    const std::optional<Connection> after = primary();
    // From "Connecting" to "Connected" the address is looked up again; from "Disconnected" to
    // "Connecting" it is not, as neither counts as connected.
    const auto connected = [](const Connection &c) { return c.status == QLatin1String("Connected"); };
    // A VPN coming or going changes the public address.
    if (!after || connected(*after) != connected(*before))
        QTimer::singleShot(m_options.addressDelay, this, [this] { m_options.refreshAddress(); });
}

// The entry is dropped even while stopped, so the next refresh reads it afresh; only a running
// service asks for that refresh itself.
void VPNService::onConnectionUpdated(const QDBusMessage &message)
{
    m_settings.remove(message.path());
    if (isRunning())
        refreshSoon();
}

// Does not touch the list: the new state shows only when the delayed refresh has read it back. An
// unknown id is ignored.
void VPNService::toggle(const QString &id)
{
    if (m_samples)
        return;
    const auto found = std::find_if(m_connections.cbegin(), m_connections.cend(),
                                    [&](const Connection &c) { return c.id == id; });
    if (found == m_connections.cend())
        return;
    const Paths paths = m_paths.value(id);
    const auto again = [this](const QDBusMessage &) {
        QTimer::singleShot(m_options.toggleDelay, this, &VPNService::refresh);
    };
    // Refusals (policy, missing secrets) are the desktop's to explain; the next look shows the state.
    if (found->status == QLatin1String("Connected") || found->status == QLatin1String("Connecting")) {
        // Deactivating needs the path of the active connection, not that of its settings; without
        // one there is nothing to name in the call.
        if (paths.active.isEmpty())
            return;
        call(kManagerPath, kManager, QStringLiteral("DeactivateConnection"),
             {QVariant::fromValue(QDBusObjectPath(paths.active))}, again);
    } else {
        // The arguments must be QDBusObjectPath, as plain strings would give the call another
        // signature. D-Bus has no empty object path, so "/" means that no device and no specific
        // object is chosen.
        call(kManagerPath, kManager, QStringLiteral("ActivateConnection"),
             {QVariant::fromValue(QDBusObjectPath(paths.settings)), QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))),
              QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))},
             again);
    }
}

// XDG_CURRENT_DESKTOP can hold several names: "ubuntu:GNOME" is split at the colon and matches
// GNOME, so gnome-control-center is tried first and nm-connection-editor after it. The lookup is
// passed in, so the choice does not depend on the installed programs.
std::optional<QStringList> VPNService::settingsCommand(const QString &currentDesktop,
                                                       const std::function<QString(const QString &)> &find)
{
    QList<QStringList> candidates;
    const QStringList desktops = currentDesktop.split(u':', Qt::SkipEmptyParts);
    const auto on = [&](const char *name) {
        return std::any_of(desktops.cbegin(), desktops.cend(),
                           [&](const QString &d) { return d.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; });
    };
    if (on("GNOME"))
        candidates.append({QStringLiteral("gnome-control-center"), QStringLiteral("network")});
    if (on("KDE"))
        candidates.append({QStringLiteral("systemsettings"), QStringLiteral("kcm_networkmanagement")});
    candidates.append({QStringLiteral("nm-connection-editor")});
    // A copy of each candidate, since its program name is replaced by the full path that was
    // found.
    for (QStringList command : std::as_const(candidates)) {
        const QString path = find(command.first());
        if (path.isEmpty())
            continue;
        command.first() = path;
        return command;
    }
    return std::nullopt;
}

void VPNService::openSettings()
{
    const auto command = settingsCommand(QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_CURRENT_DESKTOP")),
                                         [](const QString &name) { return QStandardPaths::findExecutable(name); });
    // Detached: the settings window lives as long as the user wants it.
    if (command)
        QProcess::startDetached(command->first(), command->mid(1));
}

// "Connecting" gets no preference: if none is connected, the first in the list is returned
// whatever its state.
std::optional<VPNService::Connection> VPNService::primary() const
{
    for (const Connection &connection : m_connections) {
        if (connection.status == QLatin1String("Connected"))
            return connection;
    }
    if (m_connections.isEmpty())
        return std::nullopt;
    return m_connections.first();
}

// Adds the country only when connected and known, giving the status text, a dot, the flag and the
// name. Without a country the status text stands alone.
QString VPNService::subtitle(const std::optional<Connection> &connection) const
{
    if (!connection)
        return m_loaded ? tr("No VPN set up") : tr("Checking…");
    if (connection->status == QLatin1String("Connected")) {
        if (const auto name = m_options.countryName())
            return connection->statusText() + QStringLiteral(" · ") + m_options.flag() + u' ' + *name;
    }
    return connection->statusText();
}

// "Connecting" counts as on, matching toggle(), which would stop it. So "Connecting" gives on and
// busy, while "Disconnecting" gives busy but not on.
QVariantList VPNService::connectionRows() const
{
    QVariantList rows;
    for (const Connection &c : m_connections) {
        const bool connecting = c.status == QLatin1String("Connecting");
        rows.append(QVariantMap{{QStringLiteral("id"), c.id},
                                {QStringLiteral("name"), c.name},
                                {QStringLiteral("status"), c.status},
                                {QStringLiteral("statusText"), c.statusText()},
                                {QStringLiteral("on"), c.status == QLatin1String("Connected") || connecting},
                                {QStringLiteral("busy"), connecting || c.status == QLatin1String("Disconnecting")}});
    }
    return rows;
}

QString VPNService::primaryId() const
{
    const auto p = primary();
    return p ? p->id : QString();
}

// Falls back to a plain "VPN" so that there is a name to show before the first load or with an
// empty list.
QString VPNService::primaryName() const
{
    const auto p = primary();
    return p ? p->name : QStringLiteral("VPN");
}

QString VPNService::primaryStatus() const
{
    const auto p = primary();
    return p ? p->status : QString();
}

bool VPNService::isConnected() const
{
    return primaryStatus() == QLatin1String("Connected");
}
