#include "Widgets/Mail/NotmuchCount.h"

#include <QFileInfo>

#include "Support/StrictNumber.h"

namespace NotmuchCount {

QStringList arguments()
{
    return {QStringLiteral("count"), QStringLiteral("tag:unread"), QStringLiteral("and"), QStringLiteral("tag:inbox")};
}

std::optional<qint64> parse(QByteArrayView output)
{
    const QByteArrayView text = output.trimmed();
    if (text.startsWith('-'))
        return std::nullopt;
    return StrictNumber::parseInteger(text);
}

QString configFile(const QString &notmuchConfig, const QString &configHome, const QString &home)
{
    const QStringList candidates{notmuchConfig, configHome.isEmpty() ? QString() : configHome + QLatin1String("/notmuch/default/config"),
                                 home.isEmpty() ? QString() : home + QLatin1String("/.notmuch-config")};
    for (const QString &path : candidates) {
        if (!path.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace NotmuchCount
