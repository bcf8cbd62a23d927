/*
 * Defines the logging category used when unanswered player reads are recorded.
 */
#include "Widgets/NowPlaying/NowPlayingLog.h"

Q_LOGGING_CATEGORY(lcNowPlaying, "tamsel.nowplaying")
