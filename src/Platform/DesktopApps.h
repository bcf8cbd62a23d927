#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

struct AppEntry;

// The desktop's applications: starting the preferred one for a kind of content or an address
// ("text/calendar", "mailto:"), starting a given desktop entry, and showing files in the file
// manager. Failures are quiet: the result says what happened, nothing is shown.
class DesktopApps
{
public:
    enum class Result { Opened, NoHandler, LaunchFailed };
    using Done = std::function<void(Result)>;

    virtual ~DesktopApps() = default;

    // All of these never block; `done` runs later on the calling thread's event loop.
    virtual void openDefaultApplication(const QString &mimeType, Done done = {}) = 0;
    // Starts the default handler of the address's scheme (x-scheme-handler/<scheme>) with the
    // address as its argument. Opened means the handler started, not that it did anything.
    virtual void openUrl(const QUrl &url, Done done = {}) = 0;
    // Whether the desktop names an application it would start for `mimeType`
    // ("x-scheme-handler/tel"), so that a button is offered only where it opens something.
    virtual void hasHandler(const QString &mimeType, std::function<void(bool)> done) = 0;
    // Starts the desktop entry at `entryPath` with the files or addresses given.
    virtual void launch(const QString &entryPath, const QList<QUrl> &targets = {}, Done done = {}) = 0;
    // Shows the files selected in the file manager, or opens the folder of the first where no
    // file manager answers for that.
    virtual void reveal(const QStringList &paths) = 0;

    static DesktopApps &shared();
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership.
    static void setShared(DesktopApps *apps);
};

// The freedesktop.org way: `xdg-mime query default <type>` names the desktop entry, which we
// start ourselves from its Exec line (a program and arguments, never a shell); files are shown
// through org.freedesktop.FileManager1.
class XdgDesktopApps : public DesktopApps
{
public:
    struct Tools
    {
        QString xdgMime = QStringLiteral("xdg-mime");
        // Where desktop ids are looked up; empty: the applications folders of the environment.
        QStringList folders;
    };
    XdgDesktopApps();
    explicit XdgDesktopApps(Tools tools);

    void openDefaultApplication(const QString &mimeType, Done done = {}) override;
    void openUrl(const QUrl &url, Done done = {}) override;
    void hasHandler(const QString &mimeType, std::function<void(bool)> done) override;
    void launch(const QString &entryPath, const QList<QUrl> &targets = {}, Done done = {}) override;
    void reveal(const QStringList &paths) override;

    // The desktop-entry id in xdg-mime's answer, or empty when it names none we would start.
    static QString desktopId(const QByteArray &xdgMimeOutput);
    // Where a desktop id lives among `folders` (one level of subfolders: "kde-kate.desktop"
    // may be "kde/kate.desktop"), or empty.
    static QString locate(const QString &desktopId, const QStringList &folders);
    // The scheme's handler type, or empty for a scheme that is not well formed.
    static QString schemeHandlerType(const QUrl &url);
    // Starts an entry's Exec line detached, in its Path folder when it has one.
    static Result start(const AppEntry &app, const QList<QUrl> &targets);

private:
    void openWith(const QString &mimeType, const QList<QUrl> &targets, Done done);
    // Asks xdg-mime for the type's default entry; `found` gets its id, empty for none.
    void queryDefault(const QString &mimeType, std::function<void(const QString &id)> found) const;

    Tools m_tools;
};
