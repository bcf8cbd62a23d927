#include "Widgets/Ask/AskPrefs.h"

#include "Platform/LocalEndpoint.h"
#include "Support/QmlSupport.h"

AskPrefs::AskPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_askServer(this, &AskPrefs::askServerChanged, defaults, QStringLiteral("askServer"))
{
}

AskPrefs &AskPrefs::shared()
{
    static AskPrefs *instance = new AskPrefs(UserDefaults::standard());
    return *instance;
}

AskPrefs *AskPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}

bool AskPrefs::isUsableServer(const QString &address)
{
    return address.trimmed().isEmpty() || LocalEndpoint::parse(address).has_value();
}
