/*
 * Exports one static table of function pointers under an unmangled C name, so that a program
 * loading the library can look it up.
 */
#include "Platform/EdsLibrary.h"
#include "Platform/Eds/EdsCalendar.h"
#include "Platform/Eds/EdsContacts.h"

extern "C" Q_DECL_EXPORT const EdsLibrary *tamsel_eds_library()
{
    static const EdsLibrary library{
        [](EdsCalendarLimits limits, std::function<void()> changed) -> EdsCalendarBackend * {
            return new EdsCalendar(limits, std::move(changed));
        },
        &EdsContacts::readDataServer,
        &EdsContacts::parseVCards,
    };
    return &library;
}
