/*
 * Ties the chat server address to its key in the given defaults; a blank or parseable address is
 * usable.
 */
#include "Widgets/Ask/AskPrefs.h"

#include "Widgets/Ask/LocalEndpoint.h"

AskPrefs::AskPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_askServer(this, &AskPrefs::askServerChanged, defaults, QStringLiteral("askServer"))
{
}

bool AskPrefs::isUsableServer(const QString &address)
{
    return address.trimmed().isEmpty() || LocalEndpoint::parse(address).has_value();
}
