#include "Support/DockFollower.h"

#include "Preferences.h"

#include <QCoreApplication>
#include <QPointer>

DockFollower &DockFollower::shared()
{
    static DockFollower *instance =
        new DockFollower(Preferences::shared(), DockPreferences::createDefault(), QCoreApplication::instance());
    return *instance;
}

DockFollower::DockFollower(Preferences &prefs, std::unique_ptr<DockPreferences> dock, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_dock(std::move(dock))
{
}

DockFollower::~DockFollower() = default;

void DockFollower::start()
{
    if (std::exchange(m_started, true))
        return;
    connect(&m_prefs, &Preferences::followDockAutoHideChanged, this, &DockFollower::follow);
    follow();
}

void DockFollower::follow()
{
    const bool on = m_prefs.followDockAutoHide();
    if (on == isFollowing())
        return;
    if (!on) {
        delete std::exchange(m_watch, nullptr);
        return;
    }
    // Turned on, the dock's state is learnt afresh: a dock already hiding moves nothing.
    m_lastAutoHide.reset();
    check();
    // A desktop without a readable dock always reads the same: nothing to hear.
    if (m_dock->hasSource())
        m_watch = m_dock->watch(this, [this] { check(); });
}

void DockFollower::check()
{
    // A slow reader must not pile up reads behind it.
    if (m_reading)
        return;
    m_reading = true;
    m_dock->read(this, [this](DockPreferences::State state) {
        m_reading = false;
        apply(state);
    });
}

bool DockFollower::dockIsAtBottom() const
{
    return m_lastState.orientation == QLatin1String("bottom");
}

void DockFollower::apply(const DockPreferences::State &state)
{
    m_lastState = state;
    const bool autoHide = state.autoHide;
    if (m_prefs.followDockAutoHide() && dockIsAtBottom() && m_lastAutoHide
        && *m_lastAutoHide != autoHide) {
        if (autoHide) {
            if (m_prefs.placement() != DockPlacement::bottomEdge) {
                m_prefs.setPlacementBeforeDockHid(m_prefs.placement());
                m_prefs.setPlacement(DockPlacement::bottomEdge);
            }
        } else if (m_prefs.placement() == DockPlacement::bottomEdge) {
            m_prefs.setPlacement(m_prefs.placementBeforeDockHid().value_or(DockPlacement::aboveDock));
        }
    }
    // Recorded whether or not following is on and wherever the dock is.
    m_lastAutoHide = autoHide;
}
