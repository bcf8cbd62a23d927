// A listing of the engine's mode files (one name a line), and a language guesser's answer.
#include <algorithm>
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/ApertiumTranslator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QStringList names = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    const QList<Apertium::Mode> modes = Apertium::modesFrom(names);
    for (const Apertium::Mode &mode : modes) {
        // The mode name becomes an argument of the engine: never an option or a path.
        if (mode.name.startsWith(QLatin1Char('-')) || mode.name.contains(QLatin1Char('/'))
            || mode.source.isEmpty() || mode.target.isEmpty())
            std::abort();
    }
    const QStringList guesses = Apertium::classification(bytes);
    for (const QString &target : ApertiumTranslator::targets()) {
        const Apertium::Choice choice = Apertium::choose(modes, target, guesses);
        if (choice.kind == Apertium::Choice::UseMode
            && std::none_of(modes.cbegin(), modes.cend(),
                            [&](const Apertium::Mode &mode) { return mode.name == choice.mode; }))
            std::abort();
    }
    return 0;
}
