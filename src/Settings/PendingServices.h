#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// What the settings pages ask of services that other parts of the program provide and that
// are not built yet. Each call does nothing (or answers "nothing known") until its service
// lands and the call is pointed at it.
namespace PendingServices {


} // namespace PendingServices
