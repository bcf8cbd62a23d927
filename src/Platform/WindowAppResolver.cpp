/*
 * Finds the desktop entry of a window from its process environment, then its names, then its
 * executable. The lookup tables and the answer cache are derived from the catalogue: they are
 * rebuilt and emptied together at construction and on each catalogue change, before changed() goes
 * out, so a listener that asks again gets fresh answers. entryFor() is the cached way in, and
 * resolve() does the lookup without altering any state.
 */
#include "Platform/WindowAppResolver.h"

#include <QFileInfo>

#include "Platform/DesktopEntryCatalogue.h"
#include "Platform/ProcFiles.h"

namespace {

// "org.gnome.Calculator.desktop" -> "org.gnome.calculator"
QString bareId(const QString &id)
{
    QString bare = id.toLower();
    if (bare.endsWith(QLatin1String(".desktop")))
        bare.chop(8);
    return bare;
}

} // namespace

WindowAppResolver &WindowAppResolver::shared()
{
    // Lives for the process; reachable, so never reported as a leak.
    static WindowAppResolver *instance = new WindowAppResolver(&DesktopEntryCatalogue::shared());
    return *instance;
}

WindowAppResolver::WindowAppResolver(DesktopEntryCatalogue *catalogue, QString procRoot, QObject *parent)
    : QObject(parent)
    , m_catalogue(catalogue)
    , m_procRoot(std::move(procRoot))
{
    connect(catalogue, &DesktopEntryCatalogue::changed, this, [this] {
        rebuild();
        emit changed();
    });
    rebuild();
}

void WindowAppResolver::rebuild()
{
    m_cache.clear();
    // The first entry of each key is kept, menu entries before the others.
    const auto firstWins = [this](QHash<QString, QString> &map, auto keyOf) {
        // Built aside and then assigned whole, so keys of entries that have left the catalogue
        // vanish.
        QHash<QString, QString> first;
        for (const bool menuEntries : {true, false}) {
            for (const AppEntry &app : m_catalogue->entries()) {
                // With menuEntries true this skips noDisplay entries; the second pass skips the
                // others.
                if (!app.entry.isApplication() || app.entry.hidden || app.entry.noDisplay == menuEntries)
                    continue;
                const QString key = keyOf(app);
                if (!key.isEmpty() && !first.contains(key))
                    first.insert(key, app.identity);
            }
        }
        map = first;
    };
    firstWins(m_byWmClass, [](const AppEntry &a) { return a.entry.startupWmClass.toLower(); });
    firstWins(m_byId, [](const AppEntry &a) { return bareId(a.id); });
    // "org.gnome.calculator" gives "calculator"; an id without a dot gives itself.
    firstWins(m_byIdTail, [](const AppEntry &a) { return bareId(a.id).section(QLatin1Char('.'), -1); });
    firstWins(m_byProgram, [](const AppEntry &a) { return a.program; });
}

QString WindowAppResolver::entryFor(const DesktopWindow &window)
{
    // Instance and class go into one arg() call, so a "%3" inside the instance is not replaced.
    const QString key = QStringLiteral("%1\n%2\n%3").arg(window.pid).arg(window.instance, window.className);
    if (const auto it = m_cache.constFind(key); it != m_cache.constEnd())
        return *it;
    const QString found = resolve(window);
    // Processes come and go; a long session must not collect them all.
    if (m_cache.size() > 4096)
        m_cache.clear();
    // An empty answer is kept too, which spares unmatched windows a new lookup until the cache is
    // emptied.
    m_cache.insert(key, found);
    return found;
}

QString WindowAppResolver::resolve(const DesktopWindow &window) const
{
    const QByteArray environ = ProcFiles::environ(m_procRoot, window.pid);
    // Child processes inherit the environment: if process 100 starts 250, the latter still sees
    // 100 here and is refused.
    if (ProcFiles::environValue(environ, "GIO_LAUNCHED_DESKTOP_FILE_PID") == QByteArray::number(window.pid)) {
        const QString file = QString::fromUtf8(ProcFiles::environValue(environ, "GIO_LAUNCHED_DESKTOP_FILE").value_or(QByteArray()));
        if (file.startsWith(QLatin1Char('/')) && DesktopEntryCatalogue::isEntryPath(file))
            return DesktopEntryCatalogue::identity(file);
    }
    const QString names[] = {window.className.toLower(), window.instance.toLower()};
    for (const QString &name : names) {
        if (!name.isEmpty() && m_byWmClass.contains(name))
            return m_byWmClass.value(name);
    }
    // Both names are tried as full ids before either is tried as a tail.
    for (const auto *map : {&m_byId, &m_byIdTail}) {
        for (const QString &name : names) {
            if (!name.isEmpty() && map->contains(name))
                return map->value(name);
        }
    }
    const QString exe = ProcFiles::executable(m_procRoot, window.pid);
    if (!exe.isEmpty()) {
        // The canonical path is empty when the file can't be found; the path as read is used then.
        const QString canonical = QFileInfo(exe).canonicalFilePath();
        return m_byProgram.value(canonical.isEmpty() ? exe : canonical);
    }
    return {};
}
