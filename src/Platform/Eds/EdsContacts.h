#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

#include "Platform/AddressBook.h"

// The calendar server's address books and its vCard reader, through its contacts library.
namespace EdsContacts {

// Blocking: every contact of the server's enabled address books; nothing when the server does
// not answer within `timeoutSeconds`.
std::optional<QList<AddressCard>> readDataServer(int timeoutSeconds);
QList<AddressCard> parseVCards(const QByteArray &bytes);

} // namespace EdsContacts
