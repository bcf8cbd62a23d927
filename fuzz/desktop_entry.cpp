// A desktop entry as another program installed it: the one reader, its Exec line, and the
// music player read through it.
#include <cstdlib>

#include <QUrl>

#include "FuzzSupport.h"
#include "Platform/DesktopEntry.h"
#include "Widgets/Audio/AppVolumes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    if (const auto entry = DesktopEntry::parse(bytes, QStringLiteral("de_CH"))) {
        const auto command = ExecLine::command(entry->exec, {QUrl(QStringLiteral("file:///tmp/a b"))});
        // A line that splits always names a program to start.
        if (command && (command->isEmpty() || command->first().isEmpty()))
            std::abort();
    }
    const auto player = AppVolumes::readDesktopEntry(bytes);
    // The program is matched against stream binaries by its file name only.
    if (player && player->program.contains(QLatin1Char('/')))
        std::abort();
    return 0;
}
