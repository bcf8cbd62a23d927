/*
 * Plays one event sound through libcanberra without blocking the caller. play() first has
 * gsettings report the theme name, then themeFromGsettings() reduces that output to a plain name,
 * and playAndWait() runs on a worker thread with it. There the worker sleeps on a Finished record
 * until libcanberra's callback fills it in or the time limit passes. Callers reach the player
 * through shared(), which a replacement set with setShared() overrides.
 */
#include "Platform/SoundPlayer.h"

#include <QCoreApplication>

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "Platform/CommandRunner.h"
#include "Platform/OffThread.h"

namespace {

SoundPlayer *g_override = nullptr;

// Shared by the waiting thread and libcanberra's callback; the mutex guards both ended and result.
// The flag lets the waiter see an end that came before it began to wait, and tells a real end from
// a spurious wake-up.
struct Finished
{
    std::mutex mutex;
    std::condition_variable done;
    bool ended = false;
    int result = CA_SUCCESS;
};

void onFinished(ca_context *, uint32_t, int error, void *userdata)
{
    auto *finished = static_cast<Finished *>(userdata);
    std::lock_guard lock(finished->mutex);
    finished->ended = true;
    finished->result = error;
    finished->done.notify_all();
}

} // namespace

SoundPlayer &SoundPlayer::shared()
{
    if (g_override)
        return *g_override;
    static CanberraSoundPlayer *desktop = new CanberraSoundPlayer;
    return *desktop;
}

// The pointer is only borrowed: a replacement must stay alive until another one or nullptr is set.
void SoundPlayer::setShared(SoundPlayer *player)
{
    g_override = player;
}

QString CanberraSoundPlayer::themeFromGsettings(const QString &output)
{
    const QString text = output.trimmed();
    // Three characters is the shortest quoted name, one letter between two quotes. "'freedesktop'"
    // has 13, and mid(1, 11) leaves freedesktop.
    if (text.size() < 3 || !text.startsWith(QLatin1Char('\'')) || !text.endsWith(QLatin1Char('\'')))
        return {};
    const QString name = text.mid(1, text.size() - 2);
    // Theme names are folder names: nothing that would need quoting or leave the theme folder.
    for (QChar c : name) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.')))
            return {};
    }
    // The loop lets dots through, so ".." gets this far; refusing a leading dot stops it and
    // hidden folders.
    return name.startsWith(QLatin1Char('.')) ? QString() : name;
}

int CanberraSoundPlayer::playAndWait(const QString &eventId, const QString &theme, int limitMs)
{
    ca_context *context = nullptr;
    if (int r = ca_context_create(&context); r != CA_SUCCESS)
        return r;
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Tamsel", CA_PROP_APPLICATION_ID,
                            "app.tamsel.Tamsel", nullptr);
    // Outlives the context: destroying the context may still call back into it.
    Finished finished;
    int result = ca_context_open(context);
    if (result == CA_SUCCESS) {
        ca_proplist *props = nullptr;
        ca_proplist_create(&props);
        ca_proplist_sets(props, CA_PROP_EVENT_ID, eventId.toUtf8().constData());
        if (!theme.isEmpty())
            ca_proplist_sets(props, CA_PROP_CANBERRA_XDG_THEME_NAME, theme.toUtf8().constData());
        ca_proplist_sets(props, CA_PROP_MEDIA_ROLE, "event");
        result = ca_context_play_full(context, 1, props, onFinished, &finished);
        ca_proplist_destroy(props);
        if (result == CA_SUCCESS) {
            std::unique_lock lock(finished.mutex);
            // When the limit passes first, result keeps the CA_SUCCESS that starting the sound
            // returned.
            if (finished.done.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return finished.ended; }))
                result = finished.result;
        }
    }
    // Ends a sound still playing.
    ca_context_destroy(context);
    return result;
}

void CanberraSoundPlayer::play(const QString &eventId)
{
    // The theme follows the desktop's setting where there is one; libcanberra's default else.
    CommandRunner::run(QStringLiteral("/usr/bin/gsettings"),
                       {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.sound"), QStringLiteral("theme-name")},
                       QCoreApplication::instance(), [eventId](CommandRunner::Result output) {
                           // A command that gave no result leaves the theme empty, just as
                           // unusable output does.
                           const QString theme = output ? themeFromGsettings(*output) : QString();
                           offThread([eventId, theme] { playAndWait(eventId, theme); });
                       });
}
