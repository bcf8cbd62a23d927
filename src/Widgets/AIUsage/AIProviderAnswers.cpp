#include "Widgets/AIUsage/AIProviderAPIs.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>

#include "Support/NumberFormats.h"
#include "Support/StrictJson.h"

// What the providers answer, decoded: plain functions over the bytes, kept apart from the
// requests so that they can be exercised alone.
namespace AIProviderAPIs {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("AIProviderAPIs", text);
}

QString dollars(double amount, const QLocale &locale)
{
    return NumberFormats::currency(amount, QStringLiteral("USD"), 2, locale)
        .value_or(NumberFormats::decimal(amount, 2, locale));
}

// Each element of a required list of objects, or nothing when the list or an element is not.
std::optional<QList<QJsonObject>> objects(const QJsonObject &parent, QLatin1String key)
{
    const auto list = StrictJson::array(parent, key);
    if (!list.ok() || !list.present())
        return std::nullopt;
    QList<QJsonObject> result;
    for (const QJsonValue &element : *list.value) {
        const auto object = StrictJson::object(element);
        if (!object.ok() || !object.present())
            return std::nullopt;
        result.append(*object.value);
    }
    return result;
}

// Every result object of every bucket of `data`, in document order.
std::optional<QList<QJsonObject>> bucketResults(QByteArrayView body)
{
    const auto root = StrictJson::object(body);
    if (!root)
        return std::nullopt;
    const auto buckets = objects(*root, QLatin1String("data"));
    if (!buckets)
        return std::nullopt;
    QList<QJsonObject> results;
    for (const QJsonObject &bucket : *buckets) {
        const auto some = objects(bucket, QLatin1String("results"));
        if (!some)
            return std::nullopt;
        results += *some;
    }
    return results;
}

std::optional<double> anthropicCents(QByteArrayView body)
{
    const auto results = bucketResults(body);
    if (!results)
        return std::nullopt;
    double sum = 0;
    for (const QJsonObject &result : *results) {
        const auto amount = StrictJson::text(result, QLatin1String("amount"));
        if (!amount.ok())
            return std::nullopt;
        if (amount.present()) {
            if (const auto cents = decimalText(*amount.value))
                sum += *cents;
        }
    }
    return std::isfinite(sum) ? std::optional(sum) : std::nullopt;
}

std::optional<double> openAIDollars(QByteArrayView body)
{
    const auto results = bucketResults(body);
    if (!results)
        return std::nullopt;
    double sum = 0;
    for (const QJsonObject &result : *results) {
        const auto amount = StrictJson::object(result, QLatin1String("amount"));
        if (!amount.ok())
            return std::nullopt;
        if (!amount.present())
            continue;
        const auto value = StrictJson::number(*amount.value, QLatin1String("value"));
        if (!value.ok())
            return std::nullopt;
        sum += value.value.value_or(0);
    }
    return std::isfinite(sum) ? std::optional(sum) : std::nullopt;
}

std::optional<AIUsageCard> openRouterCard(QByteArrayView body, const QLocale &locale)
{
    const auto root = StrictJson::object(body);
    if (!root)
        return std::nullopt;
    const auto data = StrictJson::object(*root, QLatin1String("data"));
    if (!data.ok() || !data.present())
        return std::nullopt;
    const auto usage = StrictJson::number(*data.value, QLatin1String("usage"));
    const auto limit = StrictJson::number(*data.value, QLatin1String("limit"));
    if (!usage.ok() || !limit.ok())
        return std::nullopt;
    const double used = usage.value.value_or(0);
    AIUsageCard card{AIProvider::openRouter, title(AIProvider::openRouter), dollars(used, locale),
                     std::nullopt, tr("Credits used on this key")};
    // A tiny limit under a large figure would overflow the bar's fraction.
    if (limit.value && *limit.value > 0 && std::isfinite(used / *limit.value)) {
        card.fraction = used / *limit.value;
        //: %1 is an amount of money, such as “$10.00”.
        card.detail = tr("of %1 limit").arg(dollars(*limit.value, locale));
    }
    return card;
}

std::optional<AIUsageCard> deepSeekCard(QByteArrayView body, const QLocale &locale)
{
    const auto root = StrictJson::object(body);
    if (!root)
        return std::nullopt;
    const auto balances = objects(*root, QLatin1String("balance_infos"));
    if (!balances || balances->isEmpty())
        return std::nullopt;
    // Every entry must decode; only the first is shown.
    for (const QJsonObject &entry : *balances) {
        if (!StrictJson::text(entry, QLatin1String("currency")).present()
            || !StrictJson::text(entry, QLatin1String("total_balance")).present())
            return std::nullopt;
    }
    const QString code = *StrictJson::text(balances->first(), QLatin1String("currency")).value;
    const QString total = *StrictJson::text(balances->first(), QLatin1String("total_balance")).value;
    const double amount = decimalText(total).value_or(0);
    // A code the currency tables don't know still tells the user what the figure is in.
    const QString value = NumberFormats::currency(amount, code, std::nullopt, locale)
                              .value_or(NumberFormats::decimal(amount, 2, locale) + QLatin1Char(' ') + code);
    return AIUsageCard{AIProvider::deepSeek, title(AIProvider::deepSeek), value, std::nullopt,
                       tr("Balance left")};
}

} // namespace

std::optional<double> decimalText(QStringView text)
{
    if (text.isEmpty() || text.size() > 64)
        return std::nullopt;
    char digits[64];
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0x7F)
            return std::nullopt;
        digits[i] = char(c);
    }
    double value = 0;
    const char *end = digits + text.size();
    const auto [ptr, error] = std::from_chars(digits, end, value);
    if (error != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString title(AIProvider provider)
{
    switch (provider) {
    case AIProvider::anthropic: return QStringLiteral("Anthropic API");
    case AIProvider::openAI: return QStringLiteral("OpenAI API");
    case AIProvider::openRouter: return QStringLiteral("OpenRouter");
    case AIProvider::deepSeek: return QStringLiteral("DeepSeek");
    case AIProvider::claudeCode: return QStringLiteral("Claude Code");
    case AIProvider::codex: return QStringLiteral("Codex");
    }
    return {};
}

AIUsageCard failureCard(AIProvider provider)
{
    return AIUsageCard{provider, title(provider), QStringLiteral("—"), std::nullopt,
                       tr("Couldn't read usage — check the key in Settings → AI Usage")};
}

std::optional<AIUsageCard> cardFromAnswer(AIProvider provider, QByteArrayView body, const QLocale &locale)
{
    switch (provider) {
    case AIProvider::anthropic:
        if (const auto cents = anthropicCents(body))
            return AIUsageCard{provider, title(provider), dollars(*cents / 100, locale), std::nullopt,
                               tr("Spent this month")};
        return std::nullopt;
    case AIProvider::openAI:
        if (const auto spent = openAIDollars(body))
            return AIUsageCard{provider, title(provider), dollars(*spent, locale), std::nullopt,
                               tr("Spent this month")};
        return std::nullopt;
    case AIProvider::openRouter:
        return openRouterCard(body, locale);
    case AIProvider::deepSeek:
        return deepSeekCard(body, locale);
    case AIProvider::claudeCode:
    case AIProvider::codex:
        break;
    }
    return std::nullopt;
}

} // namespace AIProviderAPIs
