#include "Platform/Translator.h"

#include "Platform/ApertiumTranslator.h"

namespace {

Translator *g_override = nullptr;

} // namespace

Translator &Translator::shared()
{
    if (g_override)
        return *g_override;
    static ApertiumTranslator apertium;
    return apertium;
}

void Translator::setShared(Translator *translator)
{
    g_override = translator;
}
