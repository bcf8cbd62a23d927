// Rows of KDE's activity database: one a line, the table ('e' for ResourceEvent, 's' for
// ResourceScoreCache), then the resource, start and end apart at tabs (a time that is no
// integer stands for a column of another type).
#include <cstdlib>

#include "FuzzSupport.h"
#include "Support/StrictNumber.h"
#include "Widgets/Apps/KdeActivityStats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QList<KdeResourceRow> rows;
    for (const QByteArray &line : fuzzBytes(data, size).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        KdeResourceRow row;
        row.table = fields.value(0) == "s" ? KdeResourceRow::Table::scoreCache : KdeResourceRow::Table::event;
        row.resource = fields.value(1);
        row.start = StrictNumber::parseInteger(fields.value(2));
        row.end = StrictNumber::parseInteger(fields.value(3));
        rows.append(row);
    }
    const AppUses uses = KdeActivityStats::uses(rows);
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        // Desktop ids only: never a path.
        if (!it.key().endsWith(QLatin1String(".desktop")) || it.key().contains(QLatin1Char('/'))
            || (it->count && *it->count < 1) || (it->lastUsed && !it->lastUsed->isValid()))
            std::abort();
    }
    return 0;
}
