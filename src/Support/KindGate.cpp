/*
 * Derives one open flag from the hold count and the enabled widgets, recomputing it when either
 * changes and signalling only when it flips.
 */
#include "Support/KindGate.h"

#include <algorithm>

#include "Preferences.h"
#include "WidgetKind.h"

KindGate::KindGate(QList<WidgetKind> kinds, Preferences *preferences, QObject *parent)
    : QObject(parent), m_kinds(std::move(kinds)), m_preferences(preferences)
{
    if (m_preferences)
        connect(m_preferences, &Preferences::enabledWidgetsChanged, this, &KindGate::update);
    // No one can be connected yet, so an owner must read isOpen() for the initial state.
    update();
}

KindGate::KindGate(ServiceKey key, Preferences *preferences, QObject *parent)
    : KindGate(WidgetKinds::needing(key), preferences, parent)
{
}

bool KindGate::kindOnBar() const
{
    if (!m_preferences)
        return false;
    const QList<WidgetKind> enabled = m_preferences->enabledWidgets();
    return std::any_of(m_kinds.begin(), m_kinds.end(), [&](WidgetKind k) { return enabled.contains(k); });
}

void KindGate::hold()
{
    ++m_holds;
    update();
}

void KindGate::release()
{
    // A surplus release is ignored; a negative count would swallow the next hold.
    if (m_holds == 0)
        return;
    --m_holds;
    update();
}

void KindGate::update()
{
    const bool open = m_holds > 0 || kindOnBar();
    if (open == m_open)
        return;
    // Stored before the signal, so slots that call isOpen() see the new state.
    m_open = open;
    emit openChanged(open);
}
