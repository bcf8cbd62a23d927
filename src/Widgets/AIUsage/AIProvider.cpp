/*
 * Keeps the fixed facts about each usage provider in one table and looks them up by the enum
 * value. The stored name can also be turned back into a provider by a search. Colours are chosen
 * in a switch instead, since two pairs of providers share one.
 */
#include "Widgets/AIUsage/AIProvider.h"

#include "SettingEnums.h"

namespace {

struct Row
{
    AIProvider provider;
    const char *rawValue;
    const char *symbol;
    const char *account;
};

// row() uses the provider's value as the index, so these rows must keep the order of the enum:
// openRouter has the value 4 and stands fifth.
constexpr Row rows[] = {
    {AIProvider::claudeCode, "claudeCode", "asterisk", ""},
    {AIProvider::codex, "codex", "circle.hexagongrid.fill", ""},
    {AIProvider::anthropic, "anthropic", "asterisk", "anthropic-admin"},
    {AIProvider::openAI, "openAI", "circle.hexagongrid.fill", "openai-admin"},
    {AIProvider::openRouter, "openRouter", "arrow.triangle.branch", "openrouter"},
    {AIProvider::deepSeek, "deepSeek", "water.waves", "deepseek"},
};

const Row &row(AIProvider provider)
{
    return rows[int(provider)];
}

} // namespace

namespace AIProviders {

const QList<AIProvider> &allCases()
{
    // Built from the table on the first call and kept, so the returned reference stays valid.
    static const QList<AIProvider> cases = [] {
        QList<AIProvider> list;
        for (const Row &r : rows)
            list.append(r.provider);
        return list;
    }();
    return cases;
}

QString rawValue(AIProvider provider)
{
    return QLatin1String(row(provider).rawValue);
}

// The comparison is case-sensitive, so "openai" gives nothing while "openAI" is found.
std::optional<AIProvider> fromRawValue(const QString &text)
{
    for (const Row &r : rows) {
        if (text == QLatin1String(r.rawValue))
            return r.provider;
    }
    return std::nullopt;
}

QString symbol(AIProvider provider)
{
    return QLatin1String(row(provider).symbol);
}

QColor color(AIProvider provider)
{
    // The same colours as the sample data and the settings pages.
    switch (provider) {
    case AIProvider::claudeCode:
    case AIProvider::anthropic: return SettingEnums::color(AccentChoice::orange);
    case AIProvider::codex:
    case AIProvider::openAI: return SettingEnums::color(AccentChoice::green);
    case AIProvider::openRouter: return QColor(0x58, 0x56, 0xD6);
    case AIProvider::deepSeek: return SettingEnums::color(AccentChoice::blue);
    }
    // Reached only by a value outside the enum, which gets an invalid QColor.
    return {};
}

QString account(AIProvider provider)
{
    return QLatin1String(row(provider).account);
}

} // namespace AIProviders
