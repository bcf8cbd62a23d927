#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QObject;
class UserDefaults;

// Where the settings store keeps its files, and what it reads from them.
namespace SettingsFiles {

// Settings live in the configuration folder; what the program records for itself, changing
// every few seconds, in the state folder.
enum class Location { Config, State };

// The largest file read; a larger one is kept aside unread, like an unreadable one.
constexpr qint64 kMaxFileBytes = 4 << 20;

// $XDG_CONFIG_HOME/tamsel (~/.config/tamsel), or $XDG_STATE_HOME/tamsel (~/.local/state/tamsel).
QString directory(Location where);

// A domain whose file is in the state folder. Domain names are one set across both folders.
UserDefaults &stateDomain(const QString &name);

// A whole file's values; nothing when the bytes are not a JSON object. Values that cannot be
// decoded are left out, and `dropped` tells whether any was.
std::optional<QVariantMap> parse(QByteArrayView bytes, bool *dropped);

// Runs `heard` for every key of `domain` that a read of its file changed (an edit by hand,
// say), after its valueChanged, until `context` is gone; changes made through set() or remove()
// are not heard.
void onFileEdit(UserDefaults &domain, QObject *context, std::function<void(const QString &key)> heard);

// A one-time move of a key to another domain: found in `from`, it is given to `to` unless `to`
// has it already, is on disk there, and then leaves `from`. Returns `to`.
UserDefaults &moveKey(UserDefaults &from, UserDefaults &to, const QString &key);

} // namespace SettingsFiles
