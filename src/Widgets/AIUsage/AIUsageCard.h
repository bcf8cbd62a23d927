#pragma once

#include <QString>

#include <optional>

#include "Widgets/AIUsage/AIProvider.h"

// One line of the usage list, already formatted by the producer that made it.
struct AIUsageCard
{
    AIProvider provider = AIProvider::claudeCode;
    QString title;
    QString value;
    // How full the limit is, where one is known; not clamped (above 1 when exceeded).
    std::optional<double> fraction;
    QString detail;

    // The provider's raw value directly followed by the title: stable across refreshes.
    QString id() const { return AIProviders::rawValue(provider) + title; }

    bool operator==(const AIUsageCard &) const = default;
};
