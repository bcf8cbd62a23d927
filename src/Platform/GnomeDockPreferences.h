#pragma once

#include "Platform/DockPreferences.h"

// The dock of GNOME desktops (the Ubuntu Dock and Dash to Dock share one settings schema),
// read with gsettings and followed
// through its change announcements. A desktop without that schema reads as the default state.
class GnomeDockPreferences final : public DockPreferences
{
public:
    static inline const QString schema = QStringLiteral("org.gnome.shell.extensions.dash-to-dock");

    explicit GnomeDockPreferences(QString gsettings = QStringLiteral("/usr/bin/gsettings"));

    bool hasSource() const override;
    void read(QObject *context, Callback done) override;
    // One `gsettings monitor` of the schema for as long as the watch lives: it prints a line
    // for each change and sleeps in between.
    QObject *watch(QObject *context, std::function<void()> changed) override;

    // The state from `gsettings list-recursively` of the schema.
    static State parse(const QString &listing);

private:
    QString m_gsettings;
};
