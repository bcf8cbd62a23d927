#pragma once

#include <QString>

// Plays a sound of the user's sound theme by its event name ("complete"). Never waits and
// reports nothing: without a sound server or such a sound, nothing plays.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &eventId) = 0;

    static SoundPlayer &shared();
    // Replaces the shared player (tests); nullptr puts the desktop's back.
    static void setShared(SoundPlayer *player);
};

// The user's freedesktop sound theme through libcanberra. The sound plays on a worker
// thread, so a slow or missing sound server never holds up the caller.
class CanberraSoundPlayer : public SoundPlayer
{
public:
    void play(const QString &eventId) override;

    // Plays and waits until the sound has ended or failed, at most `limitMs`; libcanberra's
    // result, 0 when it played. An empty theme means libcanberra's default.
    static int playAndWait(const QString &eventId, const QString &theme, int limitMs = 5000);
    // The theme name in `gsettings get org.gnome.desktop.sound theme-name` output ('name');
    // empty when the output is not one plain quoted name.
    static QString themeFromGsettings(const QString &output);
};
