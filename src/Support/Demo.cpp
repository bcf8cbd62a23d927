/*
 * Holds two process-wide values in function-local statics, which C++ initialises exactly once, at
 * the first call, even with several threads.
 */
#include "Support/Demo.h"

#include <QProcessEnvironment>

namespace Demo {

bool isOn()
{
    static const bool on = isOnIn(QProcessEnvironment::systemEnvironment());
    return on;
}

bool isOnIn(const QProcessEnvironment &environment)
{
    return environment.contains(QStringLiteral("TAMSEL_DEMO"));
}

const QDateTime &firstUse()
{
    static const QDateTime at = QDateTime::currentDateTime();
    return at;
}

} // namespace Demo
