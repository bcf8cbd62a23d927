// vCard files of the contacts folder, as other programs wrote them.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/Eds/EdsContacts.h"
#include "Widgets/Contacts/ContactDirectory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<AddressCard> cards = EdsContacts::parseVCards(fuzzBytes(data, size));
    for (const ContactTarget &target : ContactDirectory::targetsOf(cards)) {
        // Every target names someone; numbers are reduced to what a tel: address takes.
        if (target.name.isEmpty() || target.label.isEmpty())
            std::abort();
        if (!target.isEmail && target.value.contains(QLatin1Char(' ')))
            std::abort();
    }
    return 0;
}
