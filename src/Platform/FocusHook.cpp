/*
 * Runs a named hook: an executable file in the hooks folder or, for two built-in names, a
 * gsettings call that switches GNOME's notification banners. run() and list() look at the folder
 * through offThread and start programs through CommandRunner. Both apply isValidName(), so list()
 * offers no file whose name run() would turn down. shared() hands out one process-wide object
 * unless setShared() has put another in its place.
 */
#include "Platform/FocusHook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <algorithm>

#include "Platform/CommandRunner.h"
#include "Platform/OffThread.h"

namespace {

FocusHook *g_override = nullptr;

// The hook files of a folder: executable files whose names are valid hook names.
QStringList hookFiles(const QString &folder)
{
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (DesktopFocusHook::isValidName(entry.fileName()))
            names.append(entry.fileName());
    }
    return names;
}

} // namespace

FocusHook &FocusHook::shared()
{
    if (g_override)
        return *g_override;
    static DesktopFocusHook *desktop = new DesktopFocusHook;
    return *desktop;
}

// The pointer is only borrowed: the caller keeps the hook alive while it is set. Passing null
// brings the desktop hook back.
void FocusHook::setShared(FocusHook *hook)
{
    g_override = hook;
}

DesktopFocusHook::DesktopFocusHook(const QString &folder)
    : m_folder(folder)
{
}

QString DesktopFocusHook::standardFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/tamsel/hooks");
}

QString DesktopFocusHook::folder() const
{
    return m_folder.isEmpty() ? standardFolder() : m_folder;
}

// mkpath also succeeds when the folder already exists, so an empty string means only that it could
// not be made.
QString DesktopFocusHook::ensureFolder() const
{
    const QString path = folder();
    return QDir().mkpath(path) ? path : QString();
}

bool DesktopFocusHook::isValidName(const QString &name)
{
    // Anything else could reach a file outside the folder or a hidden one.
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'))
           && !name.contains(QChar(0));
}

bool DesktopFocusHook::isGnome()
{
    // The variable is a colon-separated list: "ubuntu:GNOME" splits into two entries and the
    // second matches. Whole entries are compared, so "GNOME-Classic" alone does not match.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    return desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
}

// Expects one key per line and compares whole trimmed lines, so a longer key that merely contains
// the name does not count.
bool DesktopFocusHook::hasBannerKey(const QString &listKeysOutput)
{
    const QStringList keys = listKeysOutput.split(QLatin1Char('\n'));
    return std::any_of(keys.begin(), keys.end(),
                       [](const QString &key) { return key.trimmed() == QLatin1String("show-banners"); });
}

void DesktopFocusHook::run(const QString &name)
{
    if (!isValidName(name))
        return;
    const QString path = folder() + QLatin1Char('/') + name;
    // Worked out here and captured by value, so the worker's code does not use this object.
    const bool builtIn = name == QLatin1String(defaultOnName) || name == QLatin1String(defaultOffName);
    const bool on = name == QLatin1String(defaultOnName);
    // Looking at the folder is disk work: off the main thread. The runner takes the child back
    // to the main thread's event loop by itself.
    offThread([path, builtIn, on] {
        const QFileInfo file(path);
        // A user's file comes before the built-in of the same name. One that is not executable is
        // passed over, and the built-in still runs.
        if (file.isFile() && file.isExecutable()) {
            CommandRunner::run(path, {}, nullptr, {});
            return;
        }
        if (builtIn && isGnome()) {
            // Banners off is GNOME's Do Not Disturb.
            CommandRunner::run(QString::fromLatin1(gsettings),
                               {QStringLiteral("set"), QString::fromLatin1(notificationSchema),
                                QStringLiteral("show-banners"), on ? QStringLiteral("false") : QStringLiteral("true")},
                               nullptr, {});
        }
    });
}

// Calls done with the file names, sorted by name. On GNOME it first asks gsettings for the
// schema's keys and, if the banner key is among them, appends the built-in names.
void DesktopFocusHook::list(QObject *context, std::function<void(QStringList)> done)
{
    if (!context || !done)
        return;
    const QString dir = folder();
    QPointer<QObject> guard(context);
    offThread(context, [dir] { return hookFiles(dir); }, [guard, done = std::move(done)](const QStringList &files) {
        if (!isGnome()) {
            done(files);
            return;
        }
        // The built-ins are there when the schema is.
        CommandRunner::run(QString::fromLatin1(gsettings),
                           {QStringLiteral("list-keys"), QString::fromLatin1(notificationSchema)}, guard.data(),
                           [files, done](CommandRunner::Result keys) {
                               QStringList names = files;
                               // If the command gives no result or the key is absent, the files
                               // alone are reported.
                               if (keys && hasBannerKey(*keys)) {
                                   for (const char *builtIn : {defaultOnName, defaultOffName}) {
                                       // A user's file with a built-in's name is already in the
                                       // list and must not appear twice.
                                       if (!names.contains(QLatin1String(builtIn)))
                                           names.append(QString::fromLatin1(builtIn));
                                   }
                               }
                               done(names);
                           });
    });
}
