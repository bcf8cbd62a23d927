#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Xfce's desktop icons, through xfconf-query: its desktop follows the setting live.
namespace XfceDesktopIcons {

inline const QString tool = QStringLiteral("/usr/bin/xfconf-query");

// Reads the icon style.
QStringList readArguments();
// Sets it: 0 hides the icons, 2 shows file and launcher icons.
QStringList writeArguments(bool hidden);

// Hidden only when the answer is style 0; no answer or any other style is shown.
bool hiddenFrom(const std::optional<QString> &output);

} // namespace XfceDesktopIcons
