/*
 * Looks up the client library's function table through its entry function once per process and
 * keeps the result, a failed load included.
 */
#include "Platform/EdsLibrary.h"

#include "Platform/PrivateLibrary.h"

#ifndef TAMSEL_EDS_LIBRARY
#define TAMSEL_EDS_LIBRARY ""
#endif

const EdsLibrary *EdsLibrary::get()
{
    static const EdsLibrary *const library = [] {
        const auto entry = reinterpret_cast<Entry>(loadPrivateLibrary(
            QStringLiteral("libtamsel_eds.so"), QStringLiteral(TAMSEL_EDS_LIBRARY), entryName));
        return entry ? entry() : nullptr;
    }();
    return library;
}
