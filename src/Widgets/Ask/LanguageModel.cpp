/*
 * Picks the shared model on every call, so a swap leaves references already handed out unchanged.
 */
#include "Widgets/Ask/LanguageModel.h"

#include "Widgets/Ask/LocalLanguageModel.h"

namespace {

LanguageModel *g_override = nullptr;

} // namespace

LanguageModel &LanguageModel::shared()
{
    if (g_override)
        return *g_override;
    return LocalLanguageModel::shared();
}

void LanguageModel::setShared(LanguageModel *model)
{
    g_override = model;
}
