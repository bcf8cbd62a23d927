// The watched sites as stored in the settings file (after a hand edit, say), and the addresses
// typed into the site panel.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/UserDefaults.h"
#include "Widgets/SiteStatus/SiteAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = fuzzFields(data, size, 2);
    if (const auto values = UserDefaults::parseFile(fields[0])) {
        // Whatever loads is what add() would have accepted.
        for (const QString &site : SiteAddress::fromStored(values->value(QStringLiteral("monitoredSites")))) {
            if (!SiteAddress::isWatchable(site))
                std::abort();
        }
    }
    const auto typed = SiteAddress::normalise(QString::fromUtf8(fields[1]));
    // Normalising is idempotent: a stored address typed again is the same address.
    if (typed && SiteAddress::normalise(*typed) != typed)
        std::abort();
    if (typed)
        (void)SiteAddress::host(*typed);
    return 0;
}
