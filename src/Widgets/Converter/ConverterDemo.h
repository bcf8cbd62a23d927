#pragma once

#include <QHash>
#include <QString>

#include "Support/Demo.h"

// The converter's sample in the sample-data mode.
namespace Demo {

// Sample exchange rates: one unit of `base` in each other currency the sample knows (nothing
// for an unknown base).
QHash<QString, double> exchangeRates(const QString &base);

} // namespace Demo
