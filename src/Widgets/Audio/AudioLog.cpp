/*
 * Defines the declared category under the name used to filter its messages.
 */
#include "Widgets/Audio/AudioLog.h"

Q_LOGGING_CATEGORY(lcAudio, "tamsel.audio")
