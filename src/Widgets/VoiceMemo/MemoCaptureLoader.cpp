/*
 * Resolves the library's factory on the first call and keeps the result, even a failed one, so
 * later calls don't try to load again.
 */
#include "Widgets/VoiceMemo/MemoCaptureLoader.h"

#include "Platform/PrivateLibrary.h"

#ifndef TAMSEL_MEMO_LIBRARY
#define TAMSEL_MEMO_LIBRARY ""
#endif

MemoCaptureInterface *newMemoCapture()
{
    static const auto factory = reinterpret_cast<MemoCaptureInterface::Factory>(loadPrivateLibrary(
        QStringLiteral("libtamsel_memo.so"), QStringLiteral(TAMSEL_MEMO_LIBRARY), MemoCaptureInterface::factoryName));
    return factory ? factory() : nullptr;
}
