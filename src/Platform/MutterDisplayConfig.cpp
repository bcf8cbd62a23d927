/*
 * Reads the monitor setup from the compositor over D-Bus and works out a new one that either
 * mirrors the monitors or sets them side by side. currentState() fetches the reply and
 * MutterLayout::read() checks and decodes it into a MutterState. MutterLayout::plan() computes the
 * new setup from that state without touching the bus, and apply() sends it with the serial it is
 * given. The stream operators define the wire layout of each type, and registerTypes() must have
 * run before values of these types are sent or decoded. Results arrive through callbacks, with
 * failures sorted into a few outcomes.
 */
#include "Platform/MutterDisplayConfig.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QSize>
#include <QTimer>

#include <cmath>

#include "Platform/Rounding.h"

Q_DECLARE_METATYPE(MutterMode)
Q_DECLARE_METATYPE(MutterMonitor)
Q_DECLARE_METATYPE(MutterLogicalMonitor)

// A monitor as a logical monitor names it.
struct MutterMonitorId
{
    QString connector, vendor, product, serial;
};
Q_DECLARE_METATYPE(MutterMonitorId)

QDBusArgument &operator<<(QDBusArgument &argument, const MutterMonitorId &id)
{
    // The members between begin and end form one D-Bus structure, here (ssss). Their order is the
    // wire format, so both operators of a type must change together.
    argument.beginStructure();
    argument << id.connector << id.vendor << id.product << id.serial;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MutterMonitorId &id)
{
    argument.beginStructure();
    argument >> id.connector >> id.vendor >> id.product >> id.serial;
    argument.endStructure();
    return argument;
}

namespace {

// A monitor is its four id strings, its modes (id, width, height, refresh rate, preferred scale,
// scales, properties) and its own properties. The operators below read in this order, so a change
// here needs the same change there.
const char *const monitorsSignature = "a((ssss)a(siiddada{sv})a{sv})";
// Position, scale, transform, the primary flag, the monitors' ids and properties, again in the
// order they are read below.
const char *const logicalMonitorsSignature = "a(iiduba(ssss)a{sv})";

// Values of a{sv} count only with the type the interface gives them.
bool flag(const QVariantMap &properties, const char *key)
{
    // A missing key gives an invalid QVariant, whose type does not match, so it reads as false.
    const QVariant value = properties.value(QLatin1String(key));
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

std::optional<uint> unsignedValue(const QVariantMap &properties, const char *key)
{
    const QVariant value = properties.value(QLatin1String(key));
    if (value.metaType() != QMetaType::fromType<uint>())
        return std::nullopt;
    return value.toUInt();
}

void registerTypes()
{
    // The static's initializer runs on the first call only, so the constructor, read() and write()
    // can each call this without regard to order.
    static const bool once = [] {
        qDBusRegisterMetaType<MutterMode>();
        qDBusRegisterMetaType<QList<MutterMode>>();
        qDBusRegisterMetaType<MutterMonitor>();
        qDBusRegisterMetaType<QList<MutterMonitor>>();
        qDBusRegisterMetaType<MutterMonitorId>();
        qDBusRegisterMetaType<QList<MutterMonitorId>>();
        qDBusRegisterMetaType<MutterLogicalMonitor>();
        qDBusRegisterMetaType<QList<MutterLogicalMonitor>>();
        qDBusRegisterMetaType<MutterMonitorChoice>();
        qDBusRegisterMetaType<QList<MutterMonitorChoice>>();
        qDBusRegisterMetaType<MutterLogicalConfig>();
        qDBusRegisterMetaType<QList<MutterLogicalConfig>>();
        return true;
    }();
    Q_UNUSED(once);
}

// The compositor's figures come from outside: a mode of no or absurd size, or a scale that
// would divide by nothing, is never chosen.
bool usable(const MutterMode &mode)
{
    return !mode.id.isEmpty() && mode.width > 0 && mode.height > 0 && mode.width <= 65535 && mode.height <= 65535;
}

bool usableScale(double scale)
{
    return std::isfinite(scale) && scale >= 0.25 && scale <= 16;
}

// Every mode can be shown unscaled, whether it lists 1 or not.
bool offers(const MutterMode &mode, double scale)
{
    // Tested before the shortcut and the list, so an unusable scale is refused even when a mode
    // lists it. It also keeps values near zero, where qFuzzyCompare is unreliable, out of the
    // comparison.
    if (!usableScale(scale))
        return false;
    if (qFuzzyCompare(scale, 1.0))
        return true;
    return std::any_of(mode.scales.cbegin(), mode.scales.cend(), [&](double s) { return qFuzzyCompare(s, scale); });
}

QSize sizeOf(const MutterMode &mode)
{
    return {mode.width, mode.height};
}

// The pointer leads into the state and is valid only while that is unchanged. Null means no
// logical monitor shows this connector, as for a monitor that is switched off.
const MutterLogicalMonitor *logicalOf(const MutterState &state, const QString &connector)
{
    for (const MutterLogicalMonitor &lm : state.logicalMonitors) {
        if (lm.connectors.contains(connector))
            return &lm;
    }
    return nullptr;
}

const MutterMonitor *monitorOf(const MutterState &state, const QString &connector)
{
    for (const MutterMonitor &m : state.monitors) {
        if (m.connector == connector)
            return &m;
    }
    return nullptr;
}

// Takes the primary logical monitor, or the first if none is marked, and within it prefers the
// built-in panel: a primary that joins HDMI-1 and a built-in eDP-1 gives eDP-1. Empty only when no
// monitor has a connector name.
QString mainConnector(const MutterState &state)
{
    const MutterLogicalMonitor *main = nullptr;
    for (const MutterLogicalMonitor &lm : state.logicalMonitors) {
        if (lm.primary) {
            main = &lm;
            break;
        }
    }
    if (!main && !state.logicalMonitors.isEmpty())
        main = &state.logicalMonitors.first();
    QString first;
    if (main) {
        for (const QString &connector : main->connectors) {
            const MutterMonitor *m = monitorOf(state, connector);
            // A name that is missing from the monitor list cannot be planned for, so the next one
            // is tried.
            if (!m || connector.isEmpty())
                continue;
            if (m->builtin)
                return connector;
            if (first.isEmpty())
                first = connector;
        }
    }
    if (!first.isEmpty())
        return first;
    // Nothing lit: the first monitor plugged in stands for the main one.
    for (const MutterMonitor &m : state.monitors) {
        if (!m.connector.isEmpty())
            return m.connector;
    }
    return {};
}

// Of the modes of one size: the current one, else the preferred, else the fastest.
const MutterMode *modeOfSize(const MutterMonitor &monitor, QSize size)
{
    const MutterMode *best = nullptr;
    // Rank counts before speed: a preferred mode at 60 Hz beats an unranked one at 144 Hz, and the
    // refresh rate only decides between equal ranks.
    const auto rank = [](const MutterMode &m) { return m.current ? 2 : m.preferred ? 1 : 0; };
    for (const MutterMode &m : monitor.modes) {
        if (!usable(m) || sizeOf(m) != size)
            continue;
        if (!best || rank(m) > rank(*best) || (rank(m) == rank(*best) && m.refreshRate > best->refreshRate))
            best = &m;
    }
    return best;
}

// The mode a monitor gets when it stands alone: the preferred one, else the current, else the
// first listed. This differs from modeOfSize(), where the current mode comes first. Null when no
// mode is usable, and plan() then leaves the monitor out.
const MutterMode *ownMode(const MutterMonitor &monitor)
{
    const MutterMode *current = nullptr, *first = nullptr;
    for (const MutterMode &m : monitor.modes) {
        if (!usable(m))
            continue;
        if (m.preferred)
            return &m;
        if (m.current && !current)
            current = &m;
        if (!first)
            first = &m;
    }
    return current ? current : first;
}

// Transforms run from 0 to 7; a larger value, or no logical monitor, counts as unrotated.
uint transformOf(const MutterLogicalMonitor *lm)
{
    return lm && lm->transform <= 7 ? lm->transform : 0;
}

} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const MutterMode &mode)
{
    argument.beginStructure();
    argument << mode.id << mode.width << mode.height << mode.refreshRate << mode.preferredScale << mode.scales;
    // A flag is written only when set. Reading treats a missing key as false, so the value
    // survives the round trip.
    QVariantMap properties;
    if (mode.current)
        properties.insert(QStringLiteral("is-current"), true);
    if (mode.preferred)
        properties.insert(QStringLiteral("is-preferred"), true);
    argument << properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MutterMode &mode)
{
    QVariantMap properties;
    argument.beginStructure();
    argument >> mode.id >> mode.width >> mode.height >> mode.refreshRate >> mode.preferredScale >> mode.scales
        >> properties;
    argument.endStructure();
    mode.current = flag(properties, "is-current");
    mode.preferred = flag(properties, "is-preferred");
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const MutterMonitor &monitor)
{
    argument.beginStructure();
    // The second structure wraps the four id strings, which are a nested (ssss) on the wire and
    // not direct members of the monitor.
    argument.beginStructure();
    argument << monitor.connector << monitor.vendor << monitor.product << monitor.serial;
    argument.endStructure();
    QVariantMap properties;
    if (monitor.builtin)
        properties.insert(QStringLiteral("is-builtin"), true);
    argument << monitor.modes << properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MutterMonitor &monitor)
{
    QVariantMap properties;
    argument.beginStructure();
    argument.beginStructure();
    argument >> monitor.connector >> monitor.vendor >> monitor.product >> monitor.serial;
    argument.endStructure();
    argument >> monitor.modes >> properties;
    argument.endStructure();
    monitor.builtin = flag(properties, "is-builtin");
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const MutterLogicalMonitor &lm)
{
    // Vendor, product and serial say nothing here that the connector does not.
    QList<MutterMonitorId> ids;
    for (const QString &connector : lm.connectors)
        ids.append({connector, {}, {}, {}});
    argument.beginStructure();
    // The empty map fills the trailing a{sv}; without it the structure would not match the
    // signature read() expects.
    argument << lm.x << lm.y << lm.scale << lm.transform << lm.primary << ids << QVariantMap();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MutterLogicalMonitor &lm)
{
    QList<MutterMonitorId> ids;
    QVariantMap properties;
    argument.beginStructure();
    argument >> lm.x >> lm.y >> lm.scale >> lm.transform >> lm.primary >> ids >> properties;
    argument.endStructure();
    // The target may already hold connectors from earlier use, and the loop only appends.
    lm.connectors.clear();
    for (const MutterMonitorId &id : ids)
        lm.connectors.append(id.connector);
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const MutterMonitorChoice &choice)
{
    argument.beginStructure();
    // A choice names a monitor by its connector alone and adds the id of the mode to set, followed
    // by an empty property map.
    argument << choice.connector << choice.mode << QVariantMap();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MutterMonitorChoice &choice)
{
    // Read only to consume the field; the choice has no place to keep it.
    QVariantMap properties;
    argument.beginStructure();
    argument >> choice.connector >> choice.mode >> properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const MutterLogicalConfig &config)
{
    argument.beginStructure();
    // Unlike a logical monitor as it is read, this has no property map at the end, and its
    // monitors carry mode ids.
    argument << config.x << config.y << config.scale << config.transform << config.primary << config.monitors;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MutterLogicalConfig &config)
{
    argument.beginStructure();
    argument >> config.x >> config.y >> config.scale >> config.transform >> config.primary >> config.monitors;
    argument.endStructure();
    return argument;
}

namespace MutterLayout {

// Externals are the monitors other than the main one, lit or not, each connector once. One
// external sharing the main monitor's logical monitor is enough to count as mirrored, even if a
// third stands apart.
DisplayArrangement arrangement(const MutterState &state)
{
    DisplayArrangement a;
    a.main = mainConnector(state);
    if (a.main.isEmpty())
        return a;
    const MutterLogicalMonitor *mainLogical = logicalOf(state, a.main);
    for (const MutterMonitor &m : state.monitors) {
        if (m.connector.isEmpty() || m.connector == a.main || a.externals.contains(m.connector))
            continue;
        a.externals.append(m.connector);
        if (mainLogical && mainLogical->connectors.contains(m.connector))
            a.isMirrored = true;
    }
    return a;
}

// Computes the whole new setup, since a monitor left out of it gets no place. On a problem the
// list of logical monitors stays empty, so check problem before using the plan.
Plan plan(const MutterState &state, bool mirror)
{
    Plan p;
    const DisplayArrangement a = arrangement(state);
    QList<const MutterMonitor *> order;
    // The main monitor comes first, and the code below relies on it: the first entry leads the
    // choice of size and scale and becomes primary. Monitors without a usable mode drop out here.
    for (const QString &connector : QStringList{a.main} + a.externals) {
        const MutterMonitor *m = monitorOf(state, connector);
        if (m && ownMode(*m))
            order.append(m);
    }
    if (order.size() < 2) {
        p.problem = Problem::NothingToSwitch;
        return p;
    }
    // The present layout mode is sent back unchanged, and only where the compositor says it can be
    // set.
    if (state.layoutModeChangeable)
        p.properties.insert(QStringLiteral("layout-mode"), state.layoutMode);
    const MutterLogicalMonitor *mainLogical = logicalOf(state, order.first()->connector);

    if (mirror) {
        const auto sharedByAll = [&](QSize size) {
            return std::all_of(order.cbegin(), order.cend(), [&](const MutterMonitor *m) { return modeOfSize(*m, size); });
        };
        // The main monitor's current size is kept if every monitor has a mode of that size, which
        // spares the main monitor a change of resolution.
        std::optional<QSize> size;
        for (const MutterMode &m : order.first()->modes) {
            if (m.current && usable(m) && sharedByAll(sizeOf(m)))
                size = sizeOf(m);
        }
        if (!size) {
            for (const MutterMode &m : order.first()->modes) {
                if (!usable(m) || !sharedByAll(sizeOf(m)))
                    continue;
                // Sides may reach 65535, and 65535 * 65535 does not fit in an int. The largest
                // area wins, and the wider size on a tie: 1600x900 and 1200x1200 both have 1440000
                // pixels, so 1600x900 is taken.
                const qint64 area = qint64(m.width) * m.height;
                if (!size || area > qint64(size->width()) * size->height()
                    || (area == qint64(size->width()) * size->height() && m.width > size->width()))
                    size = sizeOf(m);
            }
        }
        if (!size) {
            p.problem = Problem::NoCommonMode;
            return p;
        }
        // Mirroring is one logical monitor holding all the connectors, so they share its position,
        // scale and transform.
        MutterLogicalConfig lc;
        lc.primary = true;
        lc.transform = transformOf(mainLogical);
        QList<const MutterMode *> modes;
        for (const MutterMonitor *m : order) {
            // Not null, as the size was chosen from those every monitor has. Refresh rates may
            // still differ between monitors.
            const MutterMode *mode = modeOfSize(*m, *size);
            modes.append(mode);
            lc.monitors.append({m->connector, mode->id});
        }
        // The main monitor's scale holds only if each chosen mode offers it. With 2 on the main
        // one and a second monitor offering 1 and 1.5, the scale becomes 1, which offers() accepts
        // for any mode.
        const double keep = mainLogical ? mainLogical->scale : 1.0;
        const bool keepable = std::all_of(modes.cbegin(), modes.cend(), [&](const MutterMode *m) { return offers(*m, keep); });
        lc.scale = keepable ? keep : 1.0;
        p.logicalMonitors.append(lc);
        return p;
    }

    QList<const MutterMode *> modes;
    QList<double> scales;
    for (const MutterMonitor *m : order) {
        const MutterMode *mode = ownMode(*m);
        const MutterLogicalMonitor *lm = logicalOf(state, m->connector);
        // The scale in use is kept if the chosen mode offers it, then the mode's preferred scale
        // is tried, and 1 remains. After mirroring, the scale in use is that of the shared logical
        // monitor.
        double scale = 1.0;
        if (lm && offers(*mode, lm->scale))
            scale = lm->scale;
        else if (offers(*mode, mode->preferredScale))
            scale = mode->preferredScale;
        modes.append(mode);
        scales.append(scale);
    }
    // Here the compositor takes one scale for all monitors: the first monitor's if every mode
    // offers it, otherwise 1 for all, so no monitor gets a scale it lacks.
    if (state.globalScaleRequired) {
        const double shared = scales.first();
        const bool everywhere = std::all_of(modes.cbegin(), modes.cend(), [&](const MutterMode *m) { return offers(*m, shared); });
        scales.fill(everywhere ? shared : 1.0);
    }
    // The monitors stand in a row from left to right, and x is where the next one begins.
    int x = 0;
    for (qsizetype i = 0; i < order.size(); ++i) {
        MutterLogicalConfig lc;
        lc.x = x;
        lc.scale = scales[i];
        lc.transform = transformOf(logicalOf(state, order[i]->connector));
        lc.primary = i == 0;
        lc.monitors.append({order[i]->connector, modes[i]->id});
        p.logicalMonitors.append(lc);
        // A quarter turn stands the mode on its side; in the logical layout a scaled monitor
        // takes its size divided by the scale.
        double width = lc.transform % 2 ? modes[i]->height : modes[i]->width;
        if (state.layoutMode != MutterState::physicalLayout)
            width /= lc.scale;
        // Positions are whole numbers, so the width is rounded: a 2560 wide mode at scale 1.5
        // takes 1706.67, and the next monitor starts at 1707. In the physical layout it would
        // start at 2560.
        x += int(roundHalfAwayFromZero(width));
    }
    return p;
}

bool read(const QList<QVariant> &replyArguments, MutterState &state)
{
    registerTypes();
    // Qt hands over structured values as an undecoded QDBusArgument, whose signature can be read
    // before decoding; a value of another type yields an empty string and fails the check.
    const auto signature = [&](int i) {
        const QVariant v = replyArguments.value(i);
        return v.metaType() == QMetaType::fromType<QDBusArgument>() ? v.value<QDBusArgument>().currentSignature()
                                                                     : QString();
    };
    // The whole shape is checked before any cast, as the operators read their fields without
    // checking types. On a mismatch the caller's state is left untouched.
    if (replyArguments.size() != 4 || replyArguments[0].metaType() != QMetaType::fromType<uint>()
        || signature(1) != QLatin1String(monitorsSignature) || signature(2) != QLatin1String(logicalMonitorsSignature)
        || signature(3) != QLatin1String("a{sv}"))
        return false;
    MutterState s;
    s.serial = replyArguments[0].toUInt();
    s.monitors = qdbus_cast<QList<MutterMonitor>>(replyArguments[1]);
    s.logicalMonitors = qdbus_cast<QList<MutterLogicalMonitor>>(replyArguments[2]);
    const QVariantMap properties = qdbus_cast<QVariantMap>(replyArguments[3]);
    // An unknown or missing layout mode leaves the default of MutterState in place.
    if (const auto mode = unsignedValue(properties, "layout-mode");
        mode && (*mode == MutterState::logicalLayout || *mode == MutterState::physicalLayout))
        s.layoutMode = *mode;
    s.layoutModeChangeable = flag(properties, "supports-changing-layout-mode");
    s.globalScaleRequired = flag(properties, "global-scale-required");
    state = s;
    return true;
}

// The counterpart of read(), giving the four arguments of a reply. They hold typed values, so
// read() accepts them only after they have travelled over a bus and become QDBusArguments again.
QList<QVariant> write(const MutterState &state)
{
    registerTypes();
    QVariantMap properties{{QStringLiteral("layout-mode"), state.layoutMode}};
    if (state.layoutModeChangeable)
        properties.insert(QStringLiteral("supports-changing-layout-mode"), true);
    if (state.globalScaleRequired)
        properties.insert(QStringLiteral("global-scale-required"), true);
    return {state.serial, QVariant::fromValue(state.monitors), QVariant::fromValue(state.logicalMonitors),
            properties};
}

} // namespace MutterLayout

MutterDisplayConfig::MutterDisplayConfig(QDBusConnection bus, int timeoutMs, QObject *parent)
    : QObject(parent), m_bus(std::move(bus)), m_timeoutMs(timeoutMs)
{
    // Done before a call can be made, as the arguments and replies use these types.
    registerTypes();
    // Bound to the service's name, so only its owner's signal counts.
    if (m_bus.isConnected())
        m_bus.connect(QLatin1String(service), QLatin1String(path), QLatin1String(interface),
                      QStringLiteral("MonitorsChanged"), this, SLOT(onMonitorsChanged()));
}

// Sends one method call and reports its end through done, which runs from the event loop and not
// before this returns. If this object is destroyed first, done does not run.
void MutterDisplayConfig::call(const QString &method, const QList<QVariant> &arguments,
                               std::function<void(Outcome, const QList<QVariant> &)> done)
{
    if (!m_bus.isConnected()) {
        // Deferred so that callers meet the same order of events with or without a bus.
        QTimer::singleShot(0, this, [done = std::move(done)] { done(Outcome::Missing, {}); });
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path),
                                                          QLatin1String(interface), method);
    message.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [done = std::move(done)](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusMessage reply = w->reply();
                if (reply.type() != QDBusMessage::ErrorMessage) {
                    done(Outcome::Done, reply.arguments());
                    return;
                }
                switch (w->error().type()) {
                // These errors mean that nobody offers the interface or the method, or that the
                // bus is gone, so asking again at once would not help.
                case QDBusError::ServiceUnknown:
                case QDBusError::UnknownObject:
                case QDBusError::UnknownInterface:
                case QDBusError::UnknownMethod:
                case QDBusError::Disconnected:
                    done(Outcome::Missing, {});
                    break;
                // Silence does not tell whether the call took effect; a setup sent by apply() may
                // still have been accepted.
                case QDBusError::NoReply:
                case QDBusError::Timeout:
                case QDBusError::TimedOut:
                    done(Outcome::NoAnswer, {});
                    break;
                default:
                    // Other errors, such as denied access or rejected arguments, came back as an
                    // answer and count as a refusal.
                    done(Outcome::Refused, {});
                }
            });
}

void MutterDisplayConfig::currentState(std::function<void(Outcome, const MutterState &)> done)
{
    call(QStringLiteral("GetCurrentState"), {}, [done = std::move(done)](Outcome outcome, const QList<QVariant> &args) {
        MutterState state;
        // A reply of an unexpected shape counts as a refusal. With any outcome but Done the
        // callback gets a default state, and the reference is valid only during the callback.
        if (outcome == Outcome::Done && !MutterLayout::read(args, state))
            outcome = Outcome::Refused;
        done(outcome, state);
    });
}

// The serial should be that of the state the plan was made from, as it tells the compositor which
// setup the change is based on. plan.problem is not looked at here, so the caller has to check it
// first.
void MutterDisplayConfig::apply(uint serial, uint method, const MutterLayout::Plan &plan,
                                std::function<void(Outcome)> done)
{
    call(QStringLiteral("ApplyMonitorsConfig"),
         {serial, method, QVariant::fromValue(plan.logicalMonitors), plan.properties},
         [done = std::move(done)](Outcome outcome, const QList<QVariant> &) { done(outcome); });
}
