#pragma once

#include <QDateTime>

#include <optional>

#include "Support/Demo.h"

// The year-of-life tile's sample in the sample-data mode.
namespace Demo {

// firstUse() minus 32 years and 4 months.
std::optional<QDateTime> birthday();

} // namespace Demo
