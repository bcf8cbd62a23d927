/*
 * Runs real shell children through CommandRunner and checks whether the text they print, or
 * nothing, comes back. A result is an optional string: text, possibly empty, for success, and no
 * value for failure, so the tests keep an empty answer apart from a missing one. Results arrive
 * through the event loop of the context object's thread, which is why the tests spin a local loop
 * with a timer as a guard. Tests of plain results use runAndWait; those about overlap, threads, a
 * destroyed context or the output limit call the runner directly.
 */
#include "Platform/CommandRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "harness/UiPulse.h"

#include <thread>

using namespace std::chrono_literals;

namespace {

const QString sh = QStringLiteral("/bin/sh");

struct Outcome
{
    // Tells a delivered failure from a callback that never came: result has no value in both
    // cases.
    bool delivered = false;
    CommandRunner::Result result;
    qint64 elapsedMs = 0;
};

// Turns the asynchronous call into a blocking one by spinning a local event loop until the
// callback quits it. Passing input, even an empty array, selects runWithInput; nullopt selects
// run.
Outcome runAndWait(const QString &executable, const QStringList &arguments,
                   std::chrono::milliseconds limit = CommandRunner::defaultTimeLimit,
                   const std::optional<QByteArray> &input = std::nullopt)
{
    Outcome outcome;
    // The callback is tied to this object. If the guard timer ends the wait first, its destruction
    // on return drops the late delivery, which would otherwise write to locals that are gone.
    QObject context;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    // Becomes true only once the runner has returned, so a callback made from within the call
    // still sees false and fails the test.
    bool returned = false;
    auto done = [&](CommandRunner::Result result) {
        EXPECT_TRUE(returned) << "the result must not arrive from inside run()";
        EXPECT_EQ(QThread::currentThread(), context.thread());
        outcome.delivered = true;
        outcome.result = std::move(result);
        loop.quit();
    };
    if (input)
        CommandRunner::runWithInput(executable, arguments, *input, &context, done, limit);
    else
        CommandRunner::run(executable, arguments, &context, done, limit);
    returned = true;
    // Ends the wait after 20 s even where the call's own limit is 60 s, so a stuck runner shows up
    // as an undelivered result instead of a hanging test.
    QTimer::singleShot(20s, &loop, &QEventLoop::quit);
    // A quit() before exec() is lost, so entering the loop with the result already there would
    // wait out the whole guard time.
    if (!outcome.delivered)
        loop.exec();
    outcome.elapsedMs = clock.elapsed();
    return outcome;
}

// The word after the code becomes $0, so the arguments start at $1 and "$@" holds exactly them.
// Without it the first argument would be taken as $0 and go missing from "$@".
QStringList script(const QString &code, const QStringList &arguments = {})
{
    return QStringList{QStringLiteral("-c"), code, QStringLiteral("sh")} + arguments;
}

} // namespace

TEST(CommandRunner, ResultsOfRealChildren)
{
    struct Case
    {
        const char *name;
        QString executable;
        QStringList arguments;
        CommandRunner::Result expected;
    };
    // QString() is a present but empty result and differs from nullopt. In the UTF-8 cases, \377
    // can occur nowhere in valid text, and \342\202 are the first two of the three bytes of the
    // euro sign, which the following case completes with \254.
    const Case cases[] = {
        {"silent success is empty text", sh, script("exit 0"), QString()},
        {"one word, newline trimmed", sh, script("echo word"), QStringLiteral("word")},
        {"inner line break kept, outer blanks gone", sh, script("printf '  one\\ntwo\\n\\n'"),
         QStringLiteral("one\ntwo")},
        {"non-zero exit discards output", sh, script("echo partial; exit 1"), std::nullopt},
        {"killed by a signal", sh, script("echo partial; kill -9 $$"), std::nullopt},
        {"error output is never read", sh, script("echo oops >&2"), QString()},
        {"error output and failure", sh, script("echo oops >&2; exit 3"), std::nullopt},
        {"invalid UTF-8 is nothing", sh, script("printf 'ok\\377'"), std::nullopt},
        {"truncated UTF-8 at the end is nothing", sh, script("printf 'euro \\342\\202'"),
         std::nullopt},
        {"UTF-8 text", sh, script("printf 'Z\\303\\274rich \\342\\202\\254'"),
         QStringLiteral(u"Zürich €")},
        // Standard input is the null device, so a tool reading it ends instead of waiting.
        {"standard input is empty", QStringLiteral("/bin/cat"), {}, QString()},
        {"missing executable", QStringLiteral("/nonexistent/tool"), {}, std::nullopt},
        {"directory is not a tool", QStringLiteral("/tmp"), {}, std::nullopt},
        {"relative name is not looked up on PATH", QStringLiteral("sh"), script("echo hi"),
         std::nullopt},
        {"empty path", QString(), {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = runAndWait(c.executable, c.arguments);
        ASSERT_TRUE(outcome.delivered);
        EXPECT_EQ(outcome.result, c.expected);
    }
}

TEST(CommandRunner, ArgumentsReachTheToolUnchanged)
{
    const QStringList odd = {QStringLiteral("two words"), QStringLiteral("\"quoted\""),
                             QStringLiteral("it's"), QStringLiteral("*"),
                             QStringLiteral("$HOME"), QStringLiteral("a;b|c`d`"),
                             QString(), QStringLiteral("  padded  ")};
    // Each argument is printed between angle brackets on a line of its own. The brackets protect
    // the blanks of the last argument from the trimming of the output and make the empty argument
    // visible as <>.
    const Outcome outcome = runAndWait(
        sh, script("for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done", odd));
    ASSERT_TRUE(outcome.result.has_value());
    QStringList expected;
    for (const QString &a : odd)
        expected << QLatin1Char('<') + a + QLatin1Char('>');
    EXPECT_EQ(*outcome.result, expected.join(QLatin1Char('\n')));
}

TEST(CommandRunner, LargeOutputArrivesWhole)
{
    // Several times what a pipe buffers: a runner that waits for the exit first would stall.
    const int size = 6 * 1024 * 1024;
    // Each line from yes is 16 bytes and 6 MiB is a multiple of 16, so head stops right after a
    // line break and echo adds a second one. Both are trimmed: 6291456 becomes 6291455.
    const Outcome outcome =
        runAndWait(sh, script(QStringLiteral("yes 0123456789abcde | head -c %1; echo").arg(size)));
    ASSERT_TRUE(outcome.result.has_value());
    EXPECT_EQ(outcome.result->size(), size - 1); // the last line's break is trimmed
    EXPECT_TRUE(outcome.result->startsWith(QStringLiteral("0123456789abcde\n0123")));
}

TEST(CommandRunner, StandardInputReachesTheToolAndEnds)
{
    const QString cat = QStringLiteral("/bin/cat");
    // More than a pipe holds in each direction: writing all input before reading any output
    // would stall both sides.
    QByteArray big;
    // Whole lines of 37 bytes are added, so the loop stops at 6291480 bytes and the last byte is a
    // line break.
    while (big.size() < 6 * 1024 * 1024)
        big += "0123456789abcdefghijklmnopqrstuvwxyz\n";
    struct Case
    {
        const char *name;
        QString executable;
        QStringList arguments;
        QByteArray input;
        CommandRunner::Result expected;
    };
    // The tools that leave input unread close their end while the runner is still writing. That
    // alone is no failure: the exit status decides, so "echo done" succeeds and "exit 2" does not.
    const Case cases[] = {
        {"text comes back", cat, {}, QByteArrayLiteral("Hola, mundo\n"), QStringLiteral("Hola, mundo")},
        {"UTF-8 and blanks kept inside", cat, {}, QByteArray("  ¿qué\ttal?  "), QStringLiteral(u"¿qué\ttal?")},
        {"empty input is an immediate end", cat, {}, QByteArray(), QString()},
        {"counted by the tool", sh, script("wc -c"), big, QString::number(big.size())},
        {"tool that never reads its input", sh, script("echo done"), big, QStringLiteral("done")},
        {"tool that reads a little and fails", sh, script("head -c 3; exit 2"), big, std::nullopt},
        {"arguments stay arguments", sh, script("cat; printf ' %s' \"$1\"", {QStringLiteral("-u")}),
         QByteArrayLiteral("in"), QStringLiteral("in -u")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = runAndWait(c.executable, c.arguments, 60s, c.input);
        ASSERT_TRUE(outcome.delivered);
        EXPECT_EQ(outcome.result, c.expected);
    }

    // cat writes while it reads, so both pipes are busy at once, whereas wc answers only after its
    // input has ended.
    const Outcome echoed = runAndWait(cat, {}, 60s, big);
    ASSERT_TRUE(echoed.result.has_value());
    EXPECT_EQ(echoed.result->size(), big.size() - 1); // the last line's break is trimmed
}

TEST(CommandRunner, HungChildIsKilledAtTheTimeLimit)
{
    // The child keeps its output open and never ends; so does a grandchild holding the pipe.
    const Outcome outcome =
        runAndWait(sh, script("echo started; sleep 60 & exec sleep 60"), 300ms);
    ASSERT_TRUE(outcome.delivered);
    EXPECT_EQ(outcome.result, std::nullopt);
    // The 50 ms below the limit allow for a timer that fires a little early. The upper bound lies
    // far below the 60 s for which the surviving sleep could hold the pipe open.
    EXPECT_GE(outcome.elapsedMs, 250);
    EXPECT_LT(outcome.elapsedMs, 5000);
}

TEST(CommandRunner, MissingToolAnswersPromptly)
{
    const Outcome outcome = runAndWait(QStringLiteral("/nonexistent/tool"), {});
    ASSERT_TRUE(outcome.delivered);
    EXPECT_EQ(outcome.result, std::nullopt);
    EXPECT_LT(outcome.elapsedMs, 1000);
}

TEST(CommandRunner, OverlappingCallsKeepTheirOwnOutput)
{
    QObject context;
    QStringList results(5);
    int pending = 5;
    QEventLoop loop;
    for (int i = 0; i < 5; ++i) {
        // Call 0 sleeps 0.5 s and call 4 only 0.1 s, so they should finish in reverse order;
        // results stored by order of arrival would read 4, 3, 2, 1, 0.
        CommandRunner::run(sh, script(QStringLiteral("sleep 0.%1; echo %2").arg(5 - i).arg(i)),
                           &context, [&, i](CommandRunner::Result result) {
                               // The index is captured by value because the loop variable is gone
                               // when the callback runs. A failed call leaves "?" and so spoils
                               // the comparison.
                               results[i] = result.value_or(QStringLiteral("?"));
                               if (--pending == 0)
                                   loop.quit();
                           });
    }
    QTimer::singleShot(20s, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(results, (QStringList{"0", "1", "2", "3", "4"}));
}

TEST(CommandRunner, CallerOnAnotherThreadGetsItsResultOnTheContextThread)
{
    QObject context; // lives on the main thread
    std::optional<QString> got;
    QEventLoop loop;
    std::thread worker([&] {
        CommandRunner::run(sh, script("echo from worker"), &context,
                           [&](CommandRunner::Result result) {
                               EXPECT_EQ(QThread::currentThread(), qApp->thread());
                               got = result;
                               loop.quit();
                           });
    });
    // The calling thread has ended before the main loop starts, so delivery cannot depend on that
    // thread being alive or having an event loop.
    worker.join();
    QTimer::singleShot(20s, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(got, QStringLiteral("from worker"));
}

TEST(CommandRunner, GoneContextGetsNoCallback)
{
    // Declared outside the block so that a stray callback would still have a valid flag to set
    // after the context is destroyed.
    bool called = false;
    {
        QObject context;
        CommandRunner::run(sh, script("echo late"), &context,
                           [&](CommandRunner::Result) { called = true; });
    }
    // Give the child time to end and any stray delivery time to arrive.
    QEventLoop loop;
    QTimer::singleShot(800ms, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(called);
}

// Output up to the call's limit is a result; one byte more is a failure, and a tool that never
// stops writing is ended at the limit, not at the time limit, while the UI thread stays free.
TEST(CommandRunner, OutputPastTheLimitFailsAndNeverHoldsTheUiThread)
{
    const auto run = [](const QStringList &arguments, qsizetype limit) {
        Outcome outcome;
        QObject context;
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        CommandRunner::run(sh, arguments, &context,
                           [&](CommandRunner::Result result) {
                               outcome.delivered = true;
                               outcome.result = std::move(result);
                               loop.quit();
                           }, 60s, limit);
        // Longer than the 60 s time limit, so a runner that stops only at that limit still
        // delivers and is then caught by the elapsed time check.
        QTimer::singleShot(70s, &loop, &QEventLoop::quit);
        loop.exec();
        outcome.elapsedMs = clock.elapsed();
        return outcome;
    };
    // Removing the line breaks leaves nothing to trim, so the byte count is exact: 1000 bytes meet
    // a limit of 1000, and 1001 exceed it.
    const auto xs = [](int size) { return script(QStringLiteral("yes x | tr -d '\\n' | head -c %1").arg(size)); };
    EXPECT_EQ(run(xs(1000), 1000).result, QString(1000, QLatin1Char('x')));
    const Outcome over = run(xs(1001), 1000);
    EXPECT_TRUE(over.delivered);
    EXPECT_EQ(over.result, std::nullopt);

    // Ticks on the UI thread while a tool floods its output without end.
    UiPulse pulse;
    // exec makes cat the child itself, with no shell in between. Its output has no end, so
    // finishing within 20 s must come from the 4 MiB limit and not from the 60 s one.
    const Outcome flood = run(script(QStringLiteral("exec cat /dev/zero")), 4 * 1024 * 1024);
    EXPECT_TRUE(flood.delivered);
    EXPECT_EQ(flood.result, std::nullopt);
    EXPECT_LT(flood.elapsedMs, 20000);
    EXPECT_LT(pulse.longestGap(), 500);
}
