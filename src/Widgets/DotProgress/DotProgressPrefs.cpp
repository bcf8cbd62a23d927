/*
 * Ties m_birthday to the "birthday" key of the given defaults and to birthdayChanged.
 */
#include "Widgets/DotProgress/DotProgressPrefs.h"

DotProgressPrefs::DotProgressPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_birthday(this, &DotProgressPrefs::birthdayChanged, defaults, QStringLiteral("birthday"))
{
}
