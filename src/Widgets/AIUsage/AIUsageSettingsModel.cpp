#include "Widgets/AIUsage/AIUsageSettingsModel.h"

#include "Widgets/AIUsage/AIProvider.h"

namespace {

struct KeyRow
{
    AIProvider provider;
    const char *link;
};

constexpr KeyRow rows[] = {
    {AIProvider::anthropic, "https://console.anthropic.com/settings/admin-keys"},
    {AIProvider::openAI, "https://platform.openai.com/settings/organization/admin-keys"},
    {AIProvider::openRouter, "https://openrouter.ai/settings/keys"},
    {AIProvider::deepSeek, "https://platform.deepseek.com/api_keys"},
};

} // namespace

QString AIUsageSettingsModel::account(const QString &provider)
{
    const auto known = AIProviders::fromRawValue(provider);
    return known ? AIProviders::account(*known) : QString();
}

QVariantList AIUsageSettingsModel::keyFields() const
{
    // Translated when the page is built, so a language change shows on the next visit.
    const QString placeholders[] = {
        tr("Anthropic Admin key") + QStringLiteral(" (sk-ant-admin…)"),
        tr("OpenAI Admin key"),
        tr("OpenRouter API key"),
        tr("DeepSeek API key"),
    };
    QVariantList fields;
    for (int i = 0; i < int(std::size(rows)); ++i) {
        fields.append(QVariantMap{{QStringLiteral("provider"), AIProviders::rawValue(rows[i].provider)},
                                  {QStringLiteral("account"), AIProviders::account(rows[i].provider)},
                                  {QStringLiteral("placeholder"), placeholders[i]},
                                  {QStringLiteral("link"), QLatin1String(rows[i].link)}});
    }
    return fields;
}
