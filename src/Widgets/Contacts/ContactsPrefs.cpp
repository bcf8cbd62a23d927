#include "Widgets/Contacts/ContactsPrefs.h"

#include "Support/QmlSupport.h"

ContactsPrefs::ContactsPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_favoriteContact(this, &ContactsPrefs::favoriteContactChanged, defaults, QStringLiteral("favoriteContact"))
{
}

ContactsPrefs &ContactsPrefs::shared()
{
    static ContactsPrefs *instance = new ContactsPrefs(UserDefaults::standard());
    return *instance;
}

ContactsPrefs *ContactsPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}

QVariant ContactsPrefs::favoriteContactValue() const
{
    const auto contact = favoriteContact();
    return contact ? QVariant::fromValue(*contact) : QVariant();
}

void ContactsPrefs::setFavoriteContactValue(const QVariant &value)
{
    if (value.canConvert<FavoriteContact>() && value.isValid() && !value.isNull())
        setFavoriteContact(value.value<FavoriteContact>());
    else
        setFavoriteContact(std::nullopt);
}
