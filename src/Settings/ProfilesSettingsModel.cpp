/*
 * Puts the stored profiles behind a list with its own selection. Commands go straight to
 * Preferences, and its profileEntriesChanged signal comes back through storeChanged, which tells
 * the views. The selection is kept here as text, and the button rules are worked out from it and
 * the store on each read.
 */
#include "Settings/ProfilesSettingsModel.h"

#include "Preferences.h"
#include "RecordCoding.h"

ProfilesSettingsModel::ProfilesSettingsModel(QObject *parent)
    : ProfilesSettingsModel(Preferences::shared(), parent)
{
}

ProfilesSettingsModel::ProfilesSettingsModel(Preferences &prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_count(int(prefs.profiles().size()))
{
    connect(&m_prefs, &Preferences::profileEntriesChanged, this, &ProfilesSettingsModel::storeChanged);
}

void ProfilesSettingsModel::storeChanged()
{
    const int count = int(m_prefs.profiles().size());
    // The previous count is kept so that a rename or a switch of profile does not announce a new
    // count.
    if (count != m_count) {
        m_count = count;
        emit countChanged();
    }
    emit profilesChanged();
    // Switching the active profile changes canUse, and adding or deleting one can change
    // canDelete, though the selection stays the same.
    emit buttonsChanged();
}

QVariantList ProfilesSettingsModel::profiles() const
{
    return m_prefs.profileEntries();
}

int ProfilesSettingsModel::count() const
{
    return m_count;
}

void ProfilesSettingsModel::setSelection(const QString &id)
{
    if (id == m_selection)
        return;
    m_selection = id;
    emit selectionChanged();
    emit buttonsChanged();
}

bool ProfilesSettingsModel::canUse() const
{
    const auto id = RecordCoding::uuidFromText(m_selection);
    // Text that is no UUID, the empty selection included, yields no id and so disables the button.
    return id && *id != m_prefs.activeProfileID();
}

bool ProfilesSettingsModel::canDelete() const
{
    // Needs a second profile, so the last one cannot be deleted from here.
    return !m_selection.isEmpty() && m_prefs.profiles().size() >= 2;
}

void ProfilesSettingsModel::newProfile()
{
    m_prefs.addProfile();
}

void ProfilesSettingsModel::useSelected()
{
    if (canUse())
        m_prefs.switchProfileByID(m_selection);
}

void ProfilesSettingsModel::deleteSelected()
{
    if (m_selection.isEmpty())
        return;
    if (canDelete())
        m_prefs.deleteProfileByID(m_selection);
    // Clears the selection even if canDelete refused, as with a single profile.
    setSelection(QString());
}

void ProfilesSettingsModel::rename(const QString &id, const QString &name)
{
    m_prefs.renameProfile(id, name);
}
