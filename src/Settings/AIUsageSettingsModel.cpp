#include "Settings/AIUsageSettingsModel.h"

namespace {

struct KeyRow
{
    const char *provider;
    const char *account;
    const char *link;
};

constexpr KeyRow rows[] = {
    {"anthropic", "anthropic-admin", "https://console.anthropic.com/settings/admin-keys"},
    {"openAI", "openai-admin", "https://platform.openai.com/settings/organization/admin-keys"},
    {"openRouter", "openrouter", "https://openrouter.ai/settings/keys"},
    {"deepSeek", "deepseek", "https://platform.deepseek.com/api_keys"},
};

} // namespace

QString AIUsageSettingsModel::account(const QString &provider)
{
    for (const KeyRow &row : rows) {
        if (provider == QLatin1String(row.provider))
            return QLatin1String(row.account);
    }
    return {};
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
        fields.append(QVariantMap{{QStringLiteral("provider"), QLatin1String(rows[i].provider)},
                                  {QStringLiteral("account"), QLatin1String(rows[i].account)},
                                  {QStringLiteral("placeholder"), placeholders[i]},
                                  {QStringLiteral("link"), QLatin1String(rows[i].link)}});
    }
    return fields;
}
