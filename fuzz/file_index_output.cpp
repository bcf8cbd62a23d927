// The file-name index's answer (plocate's output), with the home folder and the typed text.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Search/FileNameMatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = fuzzFields(data, size, 3);
    const QString home = QString::fromUtf8(fields[0]);
    const QString text = QString::fromUtf8(fields[1]);
    const QStringList found = FileNameMatch::indexMatches(QString::fromUtf8(fields[2]), home, text);
    if (found.size() > FileNameMatch::maxResults)
        std::abort();
    for (const QString &path : found) {
        // Only paths below home, holding the text in their name, none of them twice.
        if (!path.startsWith(home + QLatin1Char('/')) || found.count(path) != 1
            || !FileNameMatch::isMatch(path, home, text))
            std::abort();
    }
    (void)FileNameMatch::indexArguments(home, text);
    return 0;
}
