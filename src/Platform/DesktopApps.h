#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Opens the desktop's preferred application for a kind of content (the calendar for
// "text/calendar"). Failures are quiet: the result says what happened, nothing is shown.
class DesktopApps
{
public:
    enum class Result { Opened, NoHandler, LaunchFailed };
    using Done = std::function<void(Result)>;

    virtual ~DesktopApps() = default;

    // Never blocks; `done` runs later on the calling thread's event loop.
    virtual void openDefaultApplication(const QString &mimeType, Done done = {}) = 0;

    static DesktopApps &shared();
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership.
    static void setShared(DesktopApps *apps);
};

// The freedesktop.org way: `xdg-mime query default <type>` names the desktop entry, which
// `gio launch` starts. Both run as plain processes with argument lists, never through a shell.
class XdgDesktopApps : public DesktopApps
{
public:
    struct Tools
    {
        QString xdgMime = QStringLiteral("xdg-mime");
        QString gio = QStringLiteral("gio");
    };
    XdgDesktopApps();
    explicit XdgDesktopApps(Tools tools);

    void openDefaultApplication(const QString &mimeType, Done done = {}) override;

    // The desktop-entry id in xdg-mime's answer, or empty when it names none we would start.
    static QString desktopId(const QByteArray &xdgMimeOutput);
    // Starts the desktop entry at `path` detached; whether it could be handed to gio.
    static bool launch(const QString &path, const QString &gio = QStringLiteral("gio"));

private:
    Tools m_tools;
};
