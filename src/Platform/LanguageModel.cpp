/*
 * Hands out the model given to setShared(), or else one built on first use that is never
 * available.
 */
#include "Platform/LanguageModel.h"

namespace {

LanguageModel *g_override = nullptr;

} // namespace

LanguageModel &LanguageModel::shared()
{
    if (g_override)
        return *g_override;
    static AbsentLanguageModel absent;
    return absent;
}

void LanguageModel::setShared(LanguageModel *model)
{
    g_override = model;
}
