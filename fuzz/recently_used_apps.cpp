// The recently used files list as other programs wrote it, placed on a few desktop entries.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/DesktopEntryCatalogue.h"
#include "Widgets/Apps/RecentlyUsedApps.h"

namespace {

// Parses the input as a recently used list and resolves its applications against two desktop
// entries built here, whose ids are the only keys the result may have. Before that, it aborts on
// an application with an empty name, a negative count or a program that still holds a slash.
QList<AppEntry> entries()
{
    QList<AppEntry> list;
    // One command is bare and the other quoted, so both forms are there to be matched.
    for (const auto &[id, name, exec] : {std::tuple{"org.gnome.gedit.desktop", "Text Editor", "gedit %U"},
                                         std::tuple{"org.kde.okular.desktop", "Okular", "'okular' %U"}}) {
        AppEntry e;
        e.id = QString::fromLatin1(id);
        e.entry.type = QStringLiteral("Application");
        e.entry.name = QString::fromLatin1(name);
        e.entry.exec = QString::fromLatin1(exec);
        list.append(e);
    }
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built on the first input and reused, as it never changes.
    static const QList<AppEntry> known = entries();
    const QList<RecentApplication> apps = RecentlyUsedApps::parse(fuzzBytes(data, size));
    for (const RecentApplication &app : apps) {
        if (app.name.isEmpty() || app.count < 0 || RecentlyUsedApps::program(app.exec).contains(QLatin1Char('/')))
            std::abort();
    }
    const AppUses uses = RecentlyUsedApps::resolve(apps, known);
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        if (it.key() != QLatin1String("org.gnome.gedit.desktop") && it.key() != QLatin1String("org.kde.okular.desktop"))
            std::abort();
    }
    return 0;
}
