#include "Platform/XfceDesktopIcons.h"

namespace XfceDesktopIcons {

QStringList readArguments()
{
    return {QStringLiteral("-c"), QStringLiteral("xfdesktop"), QStringLiteral("-p"), QStringLiteral("/desktop-icons/style")};
}

QStringList writeArguments(bool hidden)
{
    // -n creates the property on a desktop that never stored it.
    return readArguments() + QStringList{QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("int"),
                                         QStringLiteral("-s"), hidden ? QStringLiteral("0") : QStringLiteral("2")};
}

bool hiddenFrom(const std::optional<QString> &output)
{
    return output && output->trimmed() == QLatin1String("0");
}

} // namespace XfceDesktopIcons
