// A chat reply's inline Markdown turned into rich text.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Ask/ChatMarkdown.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString rich = ChatMarkdown::toRichText(QString::fromUtf8(fuzzBytes(data, size)));
    // Nothing is loaded and only web links are made.
    if (rich.contains(QLatin1String("<img"), Qt::CaseInsensitive))
        std::abort();
    for (qsizetype at = rich.indexOf(QLatin1String("<a href=\"")); at >= 0;
         at = rich.indexOf(QLatin1String("<a href=\""), at + 1)) {
        const QStringView target = QStringView(rich).sliced(at + 9);
        if (!target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
            && !target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            std::abort();
    }
    return 0;
}
