#pragma once

#include <QStringList>

#include "Platform/SoundPlayer.h"

// Records the sounds asked for.
class FakeSoundPlayer : public SoundPlayer
{
public:
    void play(const QString &eventId) override { played.append(eventId); }

    QStringList played;
};
