#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

#include "Platform/DisplayMirroring.h"

// GNOME's display configuration (org.gnome.Mutter.DisplayConfig) as plain values: what
// GetCurrentState reports and what ApplyMonitorsConfig takes. The wire operators read and write
// exactly the interface's signatures.

// One mode a monitor offers.
struct MutterMode
{
    QString id;
    int width = 0;
    int height = 0;
    double refreshRate = 0;
    double preferredScale = 1;
    QList<double> scales;
    bool current = false;
    bool preferred = false;

    bool operator==(const MutterMode &) const = default;
};

// A monitor plugged in, lit or not.
struct MutterMonitor
{
    QString connector, vendor, product, serial;
    QList<MutterMode> modes;
    bool builtin = false; // a laptop's own panel

    bool operator==(const MutterMonitor &) const = default;
};

// A region of the desktop and the monitors that show it: more than one means they mirror.
struct MutterLogicalMonitor
{
    int x = 0;
    int y = 0;
    double scale = 1;
    uint transform = 0;
    bool primary = false;
    QStringList connectors;

    bool operator==(const MutterLogicalMonitor &) const = default;
};

struct MutterState
{
    static constexpr uint logicalLayout = 1;
    static constexpr uint physicalLayout = 2;

    uint serial = 0;
    QList<MutterMonitor> monitors;
    QList<MutterLogicalMonitor> logicalMonitors;
    uint layoutMode = logicalLayout;
    bool layoutModeChangeable = false;
    bool globalScaleRequired = false;

    bool operator==(const MutterState &) const = default;
};

// A monitor in an arrangement to apply: its connector and the id of the mode it should use.
struct MutterMonitorChoice
{
    QString connector;
    QString mode;

    bool operator==(const MutterMonitorChoice &) const = default;
};
Q_DECLARE_METATYPE(MutterMonitorChoice)

struct MutterLogicalConfig
{
    int x = 0;
    int y = 0;
    double scale = 1;
    uint transform = 0;
    bool primary = false;
    QList<MutterMonitorChoice> monitors;

    bool operator==(const MutterLogicalConfig &) const = default;
};
Q_DECLARE_METATYPE(MutterLogicalConfig)

QDBusArgument &operator<<(QDBusArgument &argument, const MutterMonitorChoice &choice);
const QDBusArgument &operator>>(const QDBusArgument &argument, MutterMonitorChoice &choice);
QDBusArgument &operator<<(QDBusArgument &argument, const MutterLogicalConfig &config);
const QDBusArgument &operator>>(const QDBusArgument &argument, MutterLogicalConfig &config);

namespace MutterLayout {

// Why an arrangement cannot be made.
enum class Problem {
    None,
    NothingToSwitch, // fewer than two monitors
    NoCommonMode,    // no resolution every monitor can show, so they cannot mirror
};

struct Plan
{
    Problem problem = Problem::None;
    QList<MutterLogicalConfig> logicalMonitors;
    QVariantMap properties;
};

// main = a monitor of the primary logical monitor (the built-in panel when it is one of them);
// externals = every other monitor, in the compositor's order; mirrored = one of them shows the
// main's logical monitor.
DisplayArrangement arrangement(const MutterState &state);

// Mirroring: one logical monitor holding every monitor at a resolution they share (the main's
// current one when all have it, else the largest). Extending: each monitor at its preferred
// mode, the main first at the origin and the others to its right. Scales and rotations stay
// what they were where the new mode allows them.
Plan plan(const MutterState &state, bool mirror);

// The monitors, logical monitors and properties of a GetCurrentState reply. False when the
// reply does not have the interface's signature.
bool read(const QList<QVariant> &replyArguments, MutterState &state);
// The reply arguments that describe `state` (what a compositor would send).
QList<QVariant> write(const MutterState &state);

} // namespace MutterLayout

// The compositor's display configuration on the session bus. Every call is asynchronous and
// bounded: a compositor that holds a call gets no more than `timeoutMs`.
class MutterDisplayConfig : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *service = "org.gnome.Mutter.DisplayConfig";
    static constexpr const char *path = "/org/gnome/Mutter/DisplayConfig";
    static constexpr const char *interface = "org.gnome.Mutter.DisplayConfig";
    static constexpr int defaultTimeoutMs = 5000;
    // ApplyMonitorsConfig's methods.
    static constexpr uint temporary = 1;
    static constexpr uint persistent = 2;

    enum class Outcome {
        Done,
        Missing,  // nobody offers the interface on this bus
        NoAnswer, // no reply within the bound
        Refused,  // an error reply, or one of another shape
    };

    explicit MutterDisplayConfig(QDBusConnection bus, int timeoutMs = defaultTimeoutMs, QObject *parent = nullptr);

    void currentState(std::function<void(Outcome, const MutterState &)> done);
    void apply(uint serial, uint method, const MutterLayout::Plan &plan, std::function<void(Outcome)> done);

signals:
    // The compositor's displays changed: read the state again.
    void monitorsChanged();

private slots:
    void onMonitorsChanged() { emit monitorsChanged(); }

private:
    void call(const QString &method, const QList<QVariant> &arguments,
              std::function<void(Outcome, const QList<QVariant> &)> done);

    QDBusConnection m_bus;
    int m_timeoutMs;
};
