#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

#include "Support/HttpClient.h"
#include "Widgets/AIUsage/AIUsageCard.h"

class Keychain;

// What four AI providers report for the user's own keys: month-to-date spending (Anthropic,
// OpenAI), the credits used on a key (OpenRouter) and the balance left (DeepSeek). One request
// per provider with a key, on every call; a key goes only to its own provider, in a header.
namespace AIProviderAPIs {

struct Environment
{
    Keychain *keychain = nullptr; // nullptr: the shared one
    HttpClient *http = nullptr;   // nullptr: the shared one
    std::chrono::milliseconds deadline{60000};
    std::function<QDateTime()> now; // empty: the current moment
    QTimeZone zone = QTimeZone::systemTimeZone();
    QLocale locale;
};

using Cards = QList<AIUsageCard>;

// The four reads at the same time; their cards in the order Anthropic, OpenAI, OpenRouter,
// DeepSeek, leaving out providers without a key. `done` runs once, on this thread, unless
// `context` goes first.
void all(const Environment &environment, QObject *context, std::function<void(Cards)> done);

// One provider's read: nothing without a key, its failure card when the read fails.
void read(AIProvider provider, const Environment &environment, QObject *context,
          std::function<void(std::optional<AIUsageCard>)> done);

// The request for a provider; nothing when its base address may not be used.
struct Request
{
    QUrl url;
    HttpRequest::Headers headers;
};
std::optional<Request> request(AIProvider provider, const QString &key, const QDateTime &monthStart);

// The start of the calendar month of `now` in `zone`.
QDateTime monthStart(const QDateTime &now, const QTimeZone &zone);

// The provider's card from a 200 answer's body; nothing when the body does not decode.
std::optional<AIUsageCard> cardFromAnswer(AIProvider provider, QByteArrayView body,
                                          const QLocale &locale = QLocale());
AIUsageCard failureCard(AIProvider provider);
QString title(AIProvider provider);

// A decimal number written as text, whole and finite ("12.5", "1e3"); no blanks or "+".
std::optional<double> decimalText(QStringView text);

} // namespace AIProviderAPIs
