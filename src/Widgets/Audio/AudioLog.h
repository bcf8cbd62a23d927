#pragma once

#include <QLoggingCategory>

// The one logging category of the audio family (the sound server): every source of the family reports its failures here.
Q_DECLARE_LOGGING_CATEGORY(lcAudio)
