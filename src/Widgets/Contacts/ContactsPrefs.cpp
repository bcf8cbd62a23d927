/*
 * Keeps the favourite contact under one key and translates between an optional contact in C++ and
 * a QVariant, where an invalid value stands for no contact.
 */
#include "Widgets/Contacts/ContactsPrefs.h"

ContactsPrefs::ContactsPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_favoriteContact(this, &ContactsPrefs::favoriteContactChanged, defaults, QStringLiteral("favoriteContact"))
{
}

QVariant ContactsPrefs::favoriteContactValue() const
{
    const auto contact = favoriteContact();
    return contact ? QVariant::fromValue(*contact) : QVariant();
}

void ContactsPrefs::setFavoriteContactValue(const QVariant &value)
{
    // A null, invalid or unconvertible value clears the favourite.
    if (value.canConvert<FavoriteContact>() && value.isValid() && !value.isNull())
        setFavoriteContact(value.value<FavoriteContact>());
    else
        setFavoriteContact(std::nullopt);
}
