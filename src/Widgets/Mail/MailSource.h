#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "Enums.h" // rawValue(), fromRawValue(), allCases()

// Where the mail tile reads its count; none stored: the first present in this order. The case
// names are the values the settings files hold.
namespace MailEnums {
Q_NAMESPACE
QML_NAMED_ELEMENT(MailEnums)

enum class MailSource { evolution, thunderbird, notmuch, maildir };
Q_ENUM_NS(MailSource)

} // namespace MailEnums

using MailEnums::MailSource;
