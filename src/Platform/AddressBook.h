#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One person or organisation as an address book stores it.
struct AddressCard
{
    struct Value
    {
        QString value;
        QStringList types; // the TYPE parameters, lower case: "cell", "home", "pref", ...

        bool operator==(const Value &) const = default;
    };

    QString givenName;
    QString familyName;
    QString organisation;
    QString formattedName; // FN
    QList<Value> phones;
    QList<Value> emails;

    bool operator==(const AddressCard &) const = default;
};

// The user's address books, read only. evolution-data-server's enabled address books when it
// has contacts; else the vCard files of $XDG_DATA_HOME/contacts and its direct subfolders (one
// vCard or several per file). Blocking: for worker threads.
namespace AddressBook {

// The cards of every address book; nothing when no address book answers (no data server and
// no contacts folder), which is how "no access" shows here.
std::optional<QList<AddressCard>> readAll(int timeoutSeconds = 5);

// The vCards in a file's bytes, in order; broken cards are left out.
QList<AddressCard> parseVCards(const QByteArray &bytes);

// The vCard folder and its direct subfolders' cards; nothing when the folder does not exist.
std::optional<QList<AddressCard>> readVCardFolder(const QString &folder);
QString vCardFolder();

} // namespace AddressBook
