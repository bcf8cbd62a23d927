#pragma once

#include <QString>

// Elapsed time as the stopwatch and the voice memos write it; ASCII digits whatever the locale.
namespace ElapsedText {

// 1:05.3 below an hour (tenths cut, never rounded), 1:02:03 from an hour on. A negative or
// non-finite time reads 0:00.0.
QString withTenths(double seconds);
// The same without the tenths: 0:05, 1:02:03.
QString wholeSeconds(double seconds);

} // namespace ElapsedText
