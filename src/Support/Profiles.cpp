// Layout profiles: named snapshots of the bar's layout. The live settings are the active
// profile's working copy; they go back into it only on a switch or when a profile is added.
#include "Support/Profiles.h"

#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <cmath>

void Preferences::saveActiveProfile()
{
    QList<LayoutProfile> list = m_profiles;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [this](const LayoutProfile &p) { return p.id == m_activeProfileID; });
    if (it == list.end())
        return;
    *it = captured(*it);
    setProfiles(list);
}

void Preferences::switchProfile(const QUuid &id)
{
    if (id == m_activeProfileID)
        return;
    const auto it = std::find_if(m_profiles.cbegin(), m_profiles.cend(),
                                 [&id](const LayoutProfile &p) { return p.id == id; });
    if (it == m_profiles.cend())
        return;
    const LayoutProfile target = *it;
    saveActiveProfile();
    apply(target);
    setActiveProfileID(id);
}

void Preferences::addProfile()
{
    saveActiveProfile();
    //: %1 is a number: the new profile's place in the list.
    const QString name = tr("Profile %1").arg(QLocale().toString(m_profiles.size() + 1));
    const LayoutProfile profile = captured(LayoutProfile::make(name));
    QList<LayoutProfile> list = m_profiles;
    list.append(profile);
    setProfiles(list);
    setActiveProfileID(profile.id);
}

void Preferences::apply(const LayoutProfile &profile)
{
    QList<WidgetKind> named;
    for (const QString &text : profile.widgetOrder) {
        const auto kind = fromRawValue<WidgetKind>(text);
        // A kind named twice keeps its first place, as the order holds each kind once.
        if (kind && !named.contains(*kind))
            named.append(*kind);
    }
    for (WidgetKind kind : allCases<WidgetKind>()) {
        if (!named.contains(kind))
            named.append(kind);
    }
    setWidgetOrder(named);

    QList<WidgetKind> enabled;
    for (const QString &text : profile.enabled) {
        if (const auto kind = fromRawValue<WidgetKind>(text))
            enabled.append(*kind);
    }
    setEnabledWidgets(enabled);

    setStyle(fromRawValue<DockStyle>(profile.style).value_or(DockStyle::dark));
    // A scale the bar cannot draw with falls back to the normal size, as on loading.
    setScale(std::isfinite(profile.scale) && profile.scale > 0 ? profile.scale : 1.0);
    setVerticalWidth(profile.verticalWidth);
    const auto &size = profile.freeformSize;
    setFreeformSize(size && size->size() == 2 ? std::optional(QSizeF((*size)[0], (*size)[1])) : std::nullopt);
    const auto &anchor = profile.freeAnchor;
    setFreeAnchor(anchor && anchor->size() == 2 ? std::optional(QPointF((*anchor)[0], (*anchor)[1]))
                                                : std::nullopt);
    setPlacement(fromRawValue<DockPlacement>(profile.placement).value_or(DockPlacement::aboveDock));

    // After every setting of the profile is published.
    QTimer::singleShot(0, this, [this] {
        if (m_bar)
            m_bar->reposition();
    });
}

void Preferences::deleteProfile(const QUuid &id)
{
    if (m_profiles.size() <= 1)
        return;
    if (id == m_activeProfileID) {
        const auto next = std::find_if(m_profiles.cbegin(), m_profiles.cend(),
                                       [&id](const LayoutProfile &p) { return p.id != id; });
        if (next != m_profiles.cend()) {
            const LayoutProfile replacement = *next;
            apply(replacement);
            setActiveProfileID(replacement.id);
        }
    }
    QList<LayoutProfile> list = m_profiles;
    list.removeIf([&id](const LayoutProfile &p) { return p.id == id; });
    setProfiles(list);
}
