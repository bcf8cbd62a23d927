#include "Platform/AddressBook.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "Platform/EdsLibrary.h"

namespace AddressBook {

QList<AddressCard> parseVCards(const QByteArray &bytes)
{
    // vCards are read with the calendar server's contacts library, the reader other programs use.
    const EdsLibrary *library = EdsLibrary::get();
    return library ? library->parseVCards(bytes) : QList<AddressCard>();
}

QString vCardFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/contacts");
}

std::optional<QList<AddressCard>> readVCardFolder(const QString &folder)
{
    const QDir root(folder);
    if (!root.exists())
        return std::nullopt;
    QStringList files;
    const QStringList filters{QStringLiteral("*.vcf"), QStringLiteral("*.vcard")};
    QStringList folders{folder};
    for (const QString &sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders.append(root.filePath(sub));
    QList<AddressCard> cards;
    for (const QString &path : folders) {
        const QDir dir(path);
        for (const QString &name : dir.entryList(filters, QDir::Files | QDir::Readable, QDir::Name)) {
            QFile file(dir.filePath(name));
            // An address book file of many megabytes is no one's; read at most this much.
            if (file.open(QIODevice::ReadOnly))
                cards.append(parseVCards(file.read(16 * 1024 * 1024)));
        }
    }
    return cards;
}

std::optional<QList<AddressCard>> readAll(int timeoutSeconds)
{
    // Desktops that keep no contacts in the data server may still run it (it comes with
    // many programs): an empty answer lets the vCard folder speak.
    const EdsLibrary *library = EdsLibrary::get();
    const std::optional<QList<AddressCard>> served =
        library ? library->readAddressBooks(timeoutSeconds) : std::nullopt;
    if (served && !served->isEmpty())
        return served;
    if (auto cards = readVCardFolder(vCardFolder()))
        return cards;
    return served;
}

} // namespace AddressBook
