#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// Where a usage card comes from: the two coding tools' logs on this computer, or one of the
// four providers' billing interfaces read with the user's own key.
enum class AIProvider { claudeCode, codex, anthropic, openAI, openRouter, deepSeek };

namespace AIProviders {

// Declaration order.
const QList<AIProvider> &allCases();

// The case name; the raw value of stored and compared identities.
QString rawValue(AIProvider provider);
// Exactly one of the six case names, else nothing.
std::optional<AIProvider> fromRawValue(const QString &text);

QString symbol(AIProvider provider);
QColor color(AIProvider provider);
// The secret-store account of the provider's key; empty for the two read from local logs.
QString account(AIProvider provider);

} // namespace AIProviders
