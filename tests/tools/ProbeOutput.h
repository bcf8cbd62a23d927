#pragma once

#include <QString>

#include <cstdio>

// One line on standard output, sent at once: the test reads probes line by line as they run.
inline void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
