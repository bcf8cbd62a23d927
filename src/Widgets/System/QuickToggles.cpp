/*
 * Holds the four flags the tile shows and sends each press on to the desktop, the sound server or
 * the display hold. Dark mode and mute are not changed by their toggles: the request goes out, and
 * the flag moves when the portal or the sound server reports back. Keeping awake is set once the
 * hold answers, while the desktop icons flag changes at once and is checked by later reads. The
 * outside services come in through Options, and a missing one leaves its switch without effect.
 * The callbacks pass this object as their context wherever the service takes one.
 */
#include "Widgets/System/QuickToggles.h"

#include <QJSEngine>

#include "Platform/AppearancePortal.h"
#include "Platform/DisplaySleepHold.h"
#include "Platform/PulseAudio.h"
#include "Platform/XfceDesktopIcons.h"
#include "Preferences.h"
#include "Support/ReadFailures.h"
#include "Widgets/System/SystemLog.h"

// Entries are compared whole and in upper case, so "ubuntu:GNOME" becomes UBUNTU and GNOME and
// gives Gnome. If several known names are listed, KDE wins over GNOME and GNOME over XFCE,
// whatever their order in the text. An empty string gives Other.
QuickToggles::Desktop QuickToggles::desktopFrom(const QString &currentDesktop)
{
    const QStringList names = currentDesktop.toUpper().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (names.contains(QLatin1String("KDE")))
        return Desktop::Kde;
    if (names.contains(QLatin1String("GNOME")))
        return Desktop::Gnome;
    if (names.contains(QLatin1String("XFCE")))
        return Desktop::Xfce;
    return Desktop::Other;
}

QuickToggles *QuickToggles::makeShared()
{
    // The hold and the portal are created without a parent; the constructor adopts them.
    // Preferences and the sound server are shared objects and are not adopted.
    Options s;
    s.preferences = &Preferences::shared();
    s.hold = new DisplaySleepHold;
    s.portal = new AppearancePortal;
    s.systemIsDark = &AppearancePortal::paletteIsDark;
    s.run = [](const QString &tool, const QStringList &args, QObject *context, CommandRunner::Callback done) {
        CommandRunner::run(tool, args, context, std::move(done));
    };
    s.desktop = desktopFrom(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    s.audio = &PulseAudio::shared();
    return new QuickToggles(std::move(s));
}

// The base class is initialised before m_services, so services.preferences is read before services
// is moved from.
QuickToggles::QuickToggles(Options services, QObject *parent)
    : Service(ServiceKey::quickToggles, services.preferences, parent), m_services(std::move(services))
{
    if (m_services.hold)
        m_services.hold->setParent(this);
    if (!m_services.run)
        m_services.run = [](const QString &, const QStringList &, QObject *, CommandRunner::Callback done) {
            done(std::nullopt);
        };
    if (m_services.desktop == Desktop::Xfce)
        setPollInterval(std::chrono::milliseconds(intervalMs));
    updateRunning();

    // Dark mode is not gated: it follows the desktop whether or not the tile is shown.
    if (AppearancePortal *portal = m_services.portal) {
        portal->setParent(this);
        connect(portal, &AppearancePortal::darkChanged, this, &QuickToggles::setDarkMode);
        // The signal is connected before this read, so a change announced while the answer is
        // pending still arrives. Logging and choosing a value are separate steps: an empty answer
        // falls back to the palette whether or not a failure was recorded.
        portal->read([this, portal, fallback = m_services.systemIsDark](std::optional<bool> dark) {
            // A desktop without the portal is not a failing one: the palette answers instead.
            if (const QString why = portal->lastFailure(); !why.isEmpty())
                ReadFailures::failed(lcSystem(), QStringLiteral("appearance portal"), why);
            else if (dark)
                ReadFailures::succeeded(lcSystem(), QStringLiteral("appearance portal"));
            if (dark)
                setDarkMode(*dark);
            else if (fallback)
                setDarkMode(fallback());
        });
    } else if (m_services.systemIsDark) {
        setDarkMode(m_services.systemIsDark());
    }
}

QuickToggles::~QuickToggles() = default;

void QuickToggles::setDarkMode(bool dark)
{
    // The same value can come from the first read and from darkChanged; the signal goes out only
    // for a real change.
    if (dark == m_darkMode)
        return;
    m_darkMode = dark;
    emit darkModeChanged();
}

void QuickToggles::setDesktopIconsHidden(bool hidden)
{
    if (hidden == m_desktopIconsHidden)
        return;
    m_desktopIconsHidden = hidden;
    emit desktopIconsHiddenChanged();
}

void QuickToggles::onStart()
{
    // A new default output or its mute flipped elsewhere (a key on the keyboard) shows at once.
    if (m_services.audio)
        m_services.audio->watch(this, PulseAudio::sinkChanges | PulseAudio::serverChanges, [this] { readMute(); });
    // The watch is there for changes, so the state at the start is read here.
    readMute();
}

void QuickToggles::onStop()
{
    // The flags keep their last values while stopped; the next onStart() reads mute again.
    if (m_services.audio)
        m_services.audio->unwatch(this);
}

void QuickToggles::readMute()
{
    // The default output's own mute flag; no answer leaves the switch as it was.
    if (!m_services.audio)
        return;
    // Runs from onStart(), from the watch and from refresh(). The answer comes through a callback,
    // so m_muted may still hold the old value when this method returns.
    m_services.audio->sink(PulseAudio::defaultSink, this, [this](std::optional<PulseAudio::Device> sink) {
        ReadFailures::answered(lcSystem(), QStringLiteral("sound server"), sink.has_value());
        if (sink && sink->muted != m_muted) {
            m_muted = sink->muted;
            emit mutedChanged();
        }
    });
}

void QuickToggles::refresh()
{
    // The callbacks of toggleMute() end here too, so one that arrives after the tile has left the
    // bar reads nothing.
    if (!isRunning())
        return;
    readMute();
    // Elsewhere the icons count as shown.
    if (canHideDesktopIcons()) {
        m_services.run(XfceDesktopIcons::tool, XfceDesktopIcons::readArguments(), this,
                       [this](CommandRunner::Result out) { setDesktopIconsHidden(XfceDesktopIcons::hiddenFrom(out)); });
    } else {
        setDesktopIconsHidden(false);
    }
}

// Whether there is a command depends on the desktop alone, not on dark. canSwitchDarkMode() relies
// on this: it asks with true and takes the answer for both directions.
std::optional<std::pair<QString, QStringList>> QuickToggles::darkModeCommand(Desktop desktop, bool dark)
{
    switch (desktop) {
    case Desktop::Gnome:
        // Turning dark mode off writes "default", which states no preference, and not an explicit
        // light one.
        return std::pair{QStringLiteral("/usr/bin/gsettings"),
                         QStringList{QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
                                     QStringLiteral("color-scheme"),
                                     dark ? QStringLiteral("prefer-dark") : QStringLiteral("default")}};
    case Desktop::Kde:
        return std::pair{QStringLiteral("/usr/bin/plasma-apply-colorscheme"),
                         QStringList{dark ? QStringLiteral("BreezeDark") : QStringLiteral("BreezeLight")}};
    // These have no command, so toggleDarkMode() does nothing there. Without a default label the
    // compiler can warn when Desktop gains a value.
    case Desktop::Xfce:
    case Desktop::Other: break;
    }
    return std::nullopt;
}

void QuickToggles::toggleDarkMode()
{
    // The switch moves only when the desktop reports its new appearance.
    if (const auto command = darkModeCommand(m_services.desktop, !m_darkMode))
        m_services.run(command->first, command->second, this, [](CommandRunner::Result) {});
}

void QuickToggles::toggleMute()
{
    PulseAudio *audio = m_services.audio;
    if (!audio)
        return;
    // Flips what the server has now, then reads it back: the switch shows the server's word.
    audio->sink(PulseAudio::defaultSink, this, [this, audio](std::optional<PulseAudio::Device> sink) {
        // Without a known state there is nothing to flip, so the switch is only read again.
        if (!sink) {
            refresh();
            return;
        }
        // The reported success is not used: the refresh shows the real state after a refusal as
        // well.
        audio->setSinkMute(PulseAudio::defaultSink, !sink->muted, this, [this](bool) { refresh(); });
    });
}

void QuickToggles::toggleKeepAwake()
{
    if (!m_services.hold)
        return;
    // Letting go takes effect at once. Acquiring has to be granted, so that way the flag waits for
    // the callback, and a refused hold leaves the switch off without a signal.
    if (m_keepAwake) {
        m_services.hold->release();
        m_keepAwake = false;
        emit keepAwakeChanged();
        return;
    }
    m_services.hold->acquire([this](bool held) {
        if (held != m_keepAwake) {
            m_keepAwake = held;
            emit keepAwakeChanged();
        }
    });
}

void QuickToggles::toggleDesktopIcons()
{
    // A switch that would light up and change nothing is not offered.
    if (!canHideDesktopIcons())
        return;
    const bool hide = !m_desktopIconsHidden;
    // Set ahead of the write because Xfce announces nothing; otherwise the switch would lag until
    // the next poll, up to 10 s later. That poll also puts the flag right if the write did not
    // take.
    setDesktopIconsHidden(hide);
    // xfdesktop follows the setting live; no process needs ending.
    m_services.run(XfceDesktopIcons::tool, XfceDesktopIcons::writeArguments(hide), this, [](CommandRunner::Result) {});
}
