#include "Platform/LoginItem.h"

#include "Platform/AppId.h"
#include "Platform/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace LoginItem {

namespace {

// Earlier versions wrote the autostart entry under this name.
constexpr const char *legacyEntryName = "tamsel.desktop";

QString entryName()
{
    return AppId::desktopId() + QStringLiteral(".desktop");
}

QString baseDir(const char *variable, const char *fallback)
{
    QString dir = qEnvironmentVariable(variable);
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir))
        dir = QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback);
    return dir;
}

QString autostartDir()
{
    return baseDir("XDG_CONFIG_HOME", ".config") + QStringLiteral("/autostart/");
}

bool writeEntry(const QString &path, const QString &executable)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString program = executable.isEmpty() ? QCoreApplication::applicationFilePath() : executable;
    file.write(entryText(program));
    return file.commit();
}

bool removeEntry(const QString &path)
{
    return !QFileInfo::exists(path) || QFile::remove(path);
}

// An Exec argument in double quotes: the characters the desktop entry format reserves inside
// quotes are escaped with a backslash, and "%" (a field code) is doubled. The value is then
// escaped once more as a string value, where a backslash is written as two.
QByteArray quotedExec(const QString &path)
{
    QString quoted;
    quoted.reserve(path.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A line break would end the key and start a new one.
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    quoted.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return quoted.toUtf8();
}

} // namespace

QString entryPath()
{
    return autostartDir() + entryName();
}

QString applicationEntryPath()
{
    return baseDir("XDG_DATA_HOME", ".local/share") + QStringLiteral("/applications/") + entryName();
}

QByteArray entryText(const QString &executable)
{
    QByteArray text = "[Desktop Entry]\n"
                      "Type=Application\n"
                      "Name=Tamsel\n"
                      "Comment=A floating bar of small live widgets\n";
    text += "Exec=" + quotedExec(executable) + "\n";
    text += "Icon=" + AppId::desktopId().toUtf8() + "\n";
    text += "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n";
    return text;
}

bool isEnabled()
{
    QFile file(QFileInfo::exists(entryPath()) ? entryPath() : autostartDir() + QLatin1String(legacyEntryName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(4096).trimmed();
        if (line.startsWith('['))
            inEntry = line == "[Desktop Entry]";
        else if (inEntry && (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false"))
            return false;
    }
    return true;
}

bool setEnabled(bool enabled, const QString &executable)
{
    // The entry under its earlier name goes either way: one entry, one start at sign-in.
    const bool legacyGone = removeEntry(autostartDir() + QLatin1String(legacyEntryName));
    if (!enabled)
        return removeEntry(entryPath()) && legacyGone;
    // The application entry only helps the portals; the login item works without it.
    installApplicationEntry(executable);
    return writeEntry(entryPath(), executable);
}

bool installApplicationEntry(const QString &executable)
{
    // The package's own entry serves the installed program; a copy in the user's folder would
    // hide it, and outlive the package.
    if (executable.isEmpty() && !Installation::systemApplicationEntry().isEmpty())
        return true;
    return writeEntry(applicationEntryPath(), executable);
}

} // namespace LoginItem
