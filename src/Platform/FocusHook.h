#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// What the focus timer runs when a focus run starts and stops: a hook named by the user.
//
// On Linux a hook is an executable file of exactly that name in the hooks folder
// ($XDG_CONFIG_HOME/tamsel/hooks), run without arguments and without a shell. On GNOME the
// two default names also work without any file: they switch Do Not Disturb.
class FocusHook
{
public:
    virtual ~FocusHook() = default;

    // Runs the hook of that name, if there is one; never waits, reports nothing.
    virtual void run(const QString &name) = 0;
    // The names that would run something now; delivered later on `context`'s thread, not at
    // all once `context` is gone.
    virtual void list(QObject *context, std::function<void(QStringList)> done) = 0;

    // The one in use: the desktop's, unless a test put another in place.
    static FocusHook &shared();
    // Replaces the shared hook runner (tests); nullptr puts the desktop's back.
    static void setShared(FocusHook *hook);
};

// Hook files, plus Do Not Disturb through gsettings on GNOME.
class DesktopFocusHook : public FocusHook
{
public:
    static constexpr const char *defaultOnName = "Tamsel Focus On";
    static constexpr const char *defaultOffName = "Tamsel Focus Off";
    static constexpr const char *gsettings = "/usr/bin/gsettings";
    static constexpr const char *notificationSchema = "org.gnome.desktop.notifications";

    // The hooks folder; an empty one means the standard place.
    explicit DesktopFocusHook(const QString &folder = {});

    void run(const QString &name) override;
    void list(QObject *context, std::function<void(QStringList)> done) override;

    // $XDG_CONFIG_HOME/tamsel/hooks (~/.config/tamsel/hooks).
    static QString standardFolder();
    // The folder, created when missing; empty when it can't be.
    QString ensureFolder() const;
    QString folder() const;
    // Whether a name can only mean a file right inside the folder.
    static bool isValidName(const QString &name);
    // Whether the session is GNOME's (XDG_CURRENT_DESKTOP lists it).
    static bool isGnome();
    // Whether `gsettings list-keys` output of the notification schema has the banner switch.
    static bool hasBannerKey(const QString &listKeysOutput);

private:
    QString m_folder;
};
