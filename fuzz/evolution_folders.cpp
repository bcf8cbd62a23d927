// Rows of Evolution's folders table: one a line, the folder name and its unread_count apart at
// a tab (a count that is no integer stands for a column of another type).
#include <cstdlib>

#include "FuzzSupport.h"
#include "Support/StrictNumber.h"
#include "Widgets/Mail/EvolutionFolders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QList<EvolutionFolderRow> rows;
    for (const QByteArray &line : fuzzBytes(data, size).split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        rows.append({tab < 0 ? line : line.left(tab),
                     tab < 0 ? std::nullopt : StrictNumber::parseInteger(QByteArrayView(line).sliced(tab + 1))});
    }
    if (const auto unread = EvolutionFolders::inboxUnread(rows); unread && *unread < 0)
        std::abort();
    return 0;
}
