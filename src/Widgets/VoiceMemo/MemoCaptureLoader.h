#pragma once

#include "Widgets/VoiceMemo/MemoCaptureInterface.h"

// A new capture from the capture library, loaded (once) from beside the program, or from the
// build tree for tests; nullptr when the library is missing or broken.
MemoCaptureInterface *newMemoCapture();
