#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// One application as its .desktop file describes it (freedesktop.org's desktop entry format):
// the keys of its [Desktop Entry] group that the bar uses. Other groups (actions) and other
// keys are ignored.
struct DesktopEntry
{
    QString type;           // "Application", "Link", ...
    QString name;           // localised where the entry has the user's language
    QString icon;           // a theme icon name or an absolute file path
    QString exec;           // after the string unescaping, before the Exec quoting rules
    QString tryExec;
    QString path;           // working folder
    QString startupWmClass;
    bool hidden = false;    // "deleted": shadows entries of the same id and is never shown
    bool noDisplay = false;

    bool isApplication() const { return type == QLatin1String("Application"); }

    // Reads a desktop file's bytes. `language` ("de_CH", "fr"; empty for none) picks the
    // localised Name. Nothing when there is no [Desktop Entry] group or the bytes are not
    // UTF-8 text.
    static std::optional<DesktopEntry> parse(const QByteArray &bytes, const QString &language = {});
};

// The Exec line's quoting rules: the command as a program and its arguments, never through a
// shell. Shell characters ($(…), ;, `…`) stay literal text of their argument.
namespace ExecLine {

// The arguments in order, field codes still in them; nothing when the quoting is broken
// (an unterminated quote, a backslash before nothing) or there is no program.
std::optional<QStringList> split(const QString &exec);

// Replaces the field codes: %u and %f take the first target, %U and %F all of them (as URLs
// or, for %f and %F, local paths; a target that is no local file is left out there), %% is a
// per cent sign, and every other code is dropped. An argument that was only a code which
// expands to nothing is removed.
QStringList expand(const QStringList &arguments, const QList<QUrl> &targets);

// Both steps; nothing when the line cannot be split.
std::optional<QStringList> command(const QString &exec, const QList<QUrl> &targets = {});

} // namespace ExecLine
