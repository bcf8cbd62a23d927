/*
 * Plays the compositor's side of two D-Bus calls over one in-memory state. A read is answered with
 * that state; a change is checked, recorded, written into the state under a new serial, answered,
 * and then announced. The signal carries no arguments, so a client has to read again to learn what
 * changed. Tests steer it through the public flags and look at the recorded calls afterwards.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include "Platform/MutterDisplayConfig.h"

// GNOME's display configuration as a test needs it, on a connection of its own: it reports its
// state, takes an arrangement as the compositor does (refusing a stale serial), lights the
// chosen modes and announces the change. It can also keep silent or refuse every change.
class StandInDisplayConfig final : public QDBusVirtualObject
{
public:
    StandInDisplayConfig(QDBusConnection bus, MutterState state) : state(std::move(state)), m_bus(std::move(bus))
    {
        // The object goes on the bus before the name, so a client that sees the name appear
        // already finds something to answer it.
        m_bus.registerVirtualObject(QLatin1String(MutterDisplayConfig::path), this);
        m_up = m_bus.registerService(QLatin1String(MutterDisplayConfig::service));
    }
    ~StandInDisplayConfig() override
    {
        m_bus.unregisterService(QLatin1String(MutterDisplayConfig::service));
        m_bus.unregisterObject(QLatin1String(MutterDisplayConfig::path));
    }

    bool isUp() const { return m_up; }

    MutterState state;
    bool answersReads = true;
    bool answersChanges = true;
    bool refusesChanges = false;
    // Every arrangement applied, with its method and properties.
    QList<QList<MutterLogicalConfig>> applied;
    QList<uint> methods;
    QList<QVariantMap> properties;

    // A change made elsewhere (a display plugged in or out, the desktop's settings).
    void change(MutterState next)
    {
        // The caller's serial is overwritten: a state built with serial 3 and passed in at serial
        // 5 becomes 6, so arrangements based on the old state are stale.
        next.serial = state.serial + 1;
        state = std::move(next);
        announce();
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        // False makes Qt send the caller an error; true without a reply, as below for held
        // answers, leaves the caller waiting until its own timeout.
        if (message.interface() != QLatin1String(MutterDisplayConfig::interface))
            return false;
        const QString member = message.member();
        if (member == QLatin1String("GetCurrentState")) {
            if (answersReads)
                connection.send(message.createReply(MutterLayout::write(state)));
            return true;
        }
        if (member != QLatin1String("ApplyMonitorsConfig"))
            return false;
        if (!answersChanges)
            return true;
        const QList<QVariant> args = message.arguments();
        // The signature guarantees four arguments of the expected types, which the indexing and
        // casts below rely on.
        if (message.signature() != QLatin1String("uua(iiduba(ssa{sv}))a{sv}") || refusesChanges) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                                     QStringLiteral("refused")));
            return true;
        }
        if (args[0].toUInt() != state.serial) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                                     QStringLiteral("stale serial")));
            return true;
        }
        const auto configs = qdbus_cast<QList<MutterLogicalConfig>>(args[2]);
        applied.append(configs);
        methods.append(args[1].toUInt());
        properties.append(qdbus_cast<QVariantMap>(args[3]));
        state.logicalMonitors.clear();
        // Every mode is switched off first, so a display missing from the new arrangement ends
        // with no current mode.
        for (MutterMonitor &monitor : state.monitors) {
            for (MutterMode &mode : monitor.modes)
                mode.current = false;
        }
        for (const MutterLogicalConfig &config : configs) {
            MutterLogicalMonitor lm{config.x, config.y, config.scale, config.transform, config.primary, {}};
            for (const MutterMonitorChoice &choice : config.monitors) {
                lm.connectors.append(choice.connector);
                for (MutterMonitor &monitor : state.monitors) {
                    for (MutterMode &mode : monitor.modes) {
                        // Both have to match, since two displays can offer a mode with the same
                        // id, such as 1920x1080.
                        if (monitor.connector == choice.connector && mode.id == choice.mode)
                            mode.current = true;
                    }
                }
            }
            state.logicalMonitors.append(lm);
        }
        // Raised before the reply and the signal, so a client that reads on either gets the serial
        // its next change needs.
        ++state.serial;
        connection.send(message.createReply());
        announce();
        return true;
    }

private:
    void announce()
    {
        m_bus.send(QDBusMessage::createSignal(QLatin1String(MutterDisplayConfig::path),
                                              QLatin1String(MutterDisplayConfig::interface),
                                              QStringLiteral("MonitorsChanged")));
    }

    QDBusConnection m_bus;
    bool m_up = false;
};
