/*
 * Keeps one optional contact in a setting and offers it in two forms: typed as std::optional for
 * C++, and wrapped in a QVariant as a property that QML can read, write and watch.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "FavoriteContact.h"
#include "Support/RecordSetting.h"

// The contacts family's favourite contact.
class ContactsPrefs : public QObject, public SharedSettings<ContactsPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant favoriteContact READ favoriteContactValue WRITE setFavoriteContactValue NOTIFY favoriteContactChanged)

public:
    explicit ContactsPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    std::optional<FavoriteContact> favoriteContact() const { return m_favoriteContact.get(); }
    void setFavoriteContact(const std::optional<FavoriteContact> &value) { m_favoriteContact.set(value); }
    QVariant favoriteContactValue() const;
    void setFavoriteContactValue(const QVariant &value);

signals:
    void favoriteContactChanged();

private:
    // An empty optional means that there is no favourite; the typed accessors read and write this
    // one member.
    Setting<std::optional<FavoriteContact>, OptionalRecordCodec<FavoriteContact>> m_favoriteContact;
};
