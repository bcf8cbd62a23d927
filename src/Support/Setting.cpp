/*
 * Ties a setting to its key: outside writes are reloaded and then announced, its own are announced
 * first and then stored.
 */
#include "Support/Setting.h"

SettingBase::SettingBase(QObject *owner, std::function<void()> changed, UserDefaults &defaults, QString key)
    : m_defaults(defaults), m_key(std::move(key)), m_changed(std::move(changed))
{
    QObject::connect(&m_defaults, &UserDefaults::valueChanged, owner, [this](const QString &changedKey) {
        if (m_storing || changedKey != m_key)
            return;
        reload();
        if (m_changed)
            m_changed();
    });
}

void SettingBase::publishAndStore(const QVariant &stored)
{
    if (m_changed)
        m_changed();
    // Keeps a valueChanged that arrives during set() from reloading and announcing again.
    m_storing = true;
    m_defaults.set(m_key, stored);
    m_storing = false;
}
