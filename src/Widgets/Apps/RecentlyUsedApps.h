#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

#include "Widgets/Apps/AppUses.h"

struct AppEntry;

// One application as the recently used files list (~/.local/share/recently-used.xbel) names it,
// with its entries over every file summed: how often it registered a file it opened, and when
// it last did.
struct RecentApplication
{
    QString name; // the program's own name for itself ("gedit", "org.gnome.TextEditor", "Okular")
    QString exec; // how it runs ("'gedit %u'"; GLib quotes the whole line once more)
    qint64 count = 0;
    std::optional<QDateTime> lastUsed;

    bool operator==(const RecentApplication &) const = default;
};

namespace RecentlyUsedApps {

// The <bookmark:application name=… exec=… modified=… count=…/> entries of every bookmark, one per
// name and exec, in the order first seen. Older files give the time as timestamp= (seconds since
// the epoch) instead of modified=. Nothing for bytes that are no bookmark file.
QList<RecentApplication> parse(const QByteArray &bytes);

// The program an exec names, without its folder: "gedit" for "'/usr/bin/gedit %u'".
QString program(const QString &exec);

// Each application placed on a desktop entry and summed per desktop id: the entry whose id is
// the name, else the first shown entry whose Exec runs the same program, else the first whose
// Name is the name. Those placed nowhere are left out.
AppUses resolve(const QList<RecentApplication> &apps, const QList<AppEntry> &entries);

} // namespace RecentlyUsedApps
