/*
 * Picks the dock reader for the running desktop: the GNOME one when the desktop list names GNOME
 * and that reader has a source, otherwise a fallback that reports the default settings.
 */
#include "Platform/DockPreferences.h"

#include "Platform/GnomeDockPreferences.h"

#include <QMetaObject>
#include <QPointer>

namespace {

class NoDockPreferences final : public DockPreferences
{
public:
    bool hasSource() const override { return false; }
    void read(QObject *context, Callback done) override
    {
        // Answers before read() returns; without a context or a callback there is nobody to
        // answer.
        if (context && done)
            done(State{});
    }
};

} // namespace

std::unique_ptr<DockPreferences> DockPreferences::createDefault()
{
    // XDG_CURRENT_DESKTOP is a colon-separated list, for example "ubuntu:GNOME".
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP")
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (desktops.contains(QLatin1String("GNOME"), Qt::CaseInsensitive)) {
        auto gnome = std::make_unique<GnomeDockPreferences>();
        if (gnome->hasSource())
            return gnome;
    }
    return std::make_unique<NoDockPreferences>();
}
