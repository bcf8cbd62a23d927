/*
 * Keeps a yes or no on whether the enabled widgets include one of the given kinds, worked out
 * again on each settings change and signalled only when it flips.
 */
#include "Widgets/System/KindGate.h"

#include <algorithm>

#include "Preferences.h"

KindGate::KindGate(QList<WidgetKind> kinds, Preferences *preferences, QObject *parent)
    : QObject(parent), m_kinds(std::move(kinds)), m_preferences(preferences)
{
    if (m_preferences)
        connect(m_preferences, &Preferences::enabledWidgetsChanged, this, &KindGate::update);
    // Nothing is connected to openChanged yet, so an owner takes the first state from isOpen().
    update();
}

void KindGate::update()
{
    const QList<WidgetKind> enabled = m_preferences ? m_preferences->enabledWidgets() : QList<WidgetKind>();
    const bool open = std::any_of(m_kinds.begin(), m_kinds.end(),
                                  [&](WidgetKind k) { return enabled.contains(k); });
    if (open == m_open)
        return;
    m_open = open;
    emit openChanged(open);
}
