#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class QObject;

// The one place that runs a command-line tool as a child process.
//
// The tool is started directly from its absolute path with the arguments exactly as given:
// no shell, no PATH lookup, no quoting or expansion. Its standard output comes back as text,
// trimmed at both ends; anything that goes wrong (no such tool, a non-zero or crashed exit,
// output that is not UTF-8, the time limit, more output than the call allows) gives nothing,
// and callers cannot tell which.
//
// Nothing blocks: the children are driven by a thread of their own, where their output is also
// collected and decoded, and the result is delivered later, never from inside run(). Callers on
// any thread may run commands; the result arrives on the thread of `context`, and not at all
// once `context` is gone.
namespace CommandRunner {

using Result = std::optional<QString>;
using Callback = std::function<void(Result)>;

// A tool that has not finished by then is killed and counts as failed.
inline constexpr std::chrono::milliseconds defaultTimeLimit{30000};
// A tool that writes more than this is killed and counts as failed.
inline constexpr qsizetype defaultOutputLimit = 16 * 1024 * 1024;

void run(const QString &executable, const QStringList &arguments, QObject *context,
         Callback done, std::chrono::milliseconds timeLimit = defaultTimeLimit,
         qsizetype outputLimit = defaultOutputLimit);

// Like run(), with `input` as the tool's standard input, which ends after it. A tool that exits
// without reading all of it is not a failure by that alone.
void runWithInput(const QString &executable, const QStringList &arguments,
                  const QByteArray &input, QObject *context, Callback done,
                  std::chrono::milliseconds timeLimit = defaultTimeLimit,
                  qsizetype outputLimit = defaultOutputLimit);

// How the collected output and the exit turn into a result.
Result resultFrom(const QByteArray &output, bool exitedNormally, int exitCode);

} // namespace CommandRunner
