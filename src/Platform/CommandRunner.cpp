#include "Platform/CommandRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

namespace CommandRunner {

namespace {

struct Call
{
    QPointer<QObject> context;
    bool wantsResult = false;
    Callback done;
    QByteArray output;
    qsizetype outputLimit = defaultOutputLimit;
    std::optional<QByteArray> input;
    bool timedOut = false;
    bool tooLong = false;
    bool finished = false;
};

void deliver(const std::shared_ptr<Call> &call, Result result)
{
    if (call->finished)
        return;
    call->finished = true;
    if (!call->wantsResult || !call->context || !call->done)
        return;
    // Always queued, so the caller never gets its result from inside run().
    QMetaObject::invokeMethod(
        call->context.data(),
        [context = call->context, done = std::move(call->done), result = std::move(result)] {
            if (context)
                done(result);
        },
        Qt::QueuedConnection);
}

// The thread the children are driven from, so that a tool's output, however much of it, never
// holds up the UI thread. Its children are ended when the application ends; nothing runs after.
QObject *&homeObject()
{
    static QObject *object = nullptr;
    return object;
}

QObject *home()
{
    static const bool started = [] {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("CommandRunner"));
        homeObject() = new QObject;
        homeObject()->moveToThread(thread);
        thread->start();
        qAddPostRoutine([] {
            QObject *object = std::exchange(homeObject(), nullptr);
            QThread *thread = object->thread();
            // Deleting the home deletes its processes, which kills the children still running.
            QMetaObject::invokeMethod(object, [object] { delete object; }, Qt::BlockingQueuedConnection);
            thread->quit();
            thread->wait();
            delete thread;
        });
        return true;
    }();
    Q_UNUSED(started);
    return homeObject();
}

// Takes what the tool wrote, up to the call's limit; past it the tool is killed.
void collect(QProcess *process, const std::shared_ptr<Call> &call)
{
    if (call->tooLong)
        return;
    call->output += process->read(call->outputLimit - call->output.size() + 1);
    if (call->output.size() > call->outputLimit) {
        call->tooLong = true;
        call->output.clear();
        process->kill();
    }
}

void start(const QString &executable, const QStringList &arguments,
           const std::shared_ptr<Call> &call, std::chrono::milliseconds timeLimit)
{
    // A bare name would be looked up on PATH; only an absolute path names one fixed tool.
    if (executable.isEmpty() || !QDir::isAbsolutePath(executable)) {
        deliver(call, std::nullopt);
        return;
    }

    // Parented to the runner's home so that children still running at quit are ended with it.
    auto *process = new QProcess(homeObject());
    process->setProgram(executable);
    process->setArguments(arguments);
    // A tool that reads standard input must see its end rather than wait for us.
    if (!call->input)
        process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::SeparateChannels);

    auto *timer = new QTimer(process);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, process, [process, call] {
        call->timedOut = true;
        process->kill();
    });

    // Drained as it arrives, so a tool with more output than a pipe holds never stalls.
    QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                     [process, call] { collect(process, call); });
    QObject::connect(process, &QProcess::finished, process,
                     [process, call, timer](int exitCode, QProcess::ExitStatus status) {
                         timer->stop();
                         collect(process, call);
                         deliver(call, call->timedOut || call->tooLong
                                           ? std::nullopt
                                           : resultFrom(call->output,
                                                        status == QProcess::NormalExit,
                                                        exitCode));
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, call, timer](QProcess::ProcessError error) {
                         // Other errors (a crash, a failed read) are followed by finished().
                         if (error != QProcess::FailedToStart)
                             return;
                         timer->stop();
                         deliver(call, std::nullopt);
                         process->deleteLater();
                     });

    if (call->input) {
        // Written as the pipe takes it, while the output is drained, so neither side stalls.
        QObject::connect(process, &QProcess::started, process, [process, call] {
            process->write(*call->input);
            call->input.reset();
            process->closeWriteChannel();
        });
    }

    timer->start(timeLimit);
    process->start(call->input ? QIODevice::ReadWrite : QIODevice::ReadOnly);
}

void dispatch(const QString &executable, const QStringList &arguments,
              const std::shared_ptr<Call> &call, std::chrono::milliseconds timeLimit)
{
    QObject *runner = QCoreApplication::instance() ? home() : nullptr;
    if (!runner)
        return;
    QMetaObject::invokeMethod(
        runner, [executable, arguments, call, timeLimit] { start(executable, arguments, call, timeLimit); },
        Qt::QueuedConnection);
}

std::shared_ptr<Call> makeCall(QObject *context, Callback done, qsizetype outputLimit)
{
    auto call = std::make_shared<Call>();
    call->outputLimit = outputLimit;
    call->context = context;
    call->wantsResult = context != nullptr;
    call->done = std::move(done);
    return call;
}

} // namespace

void run(const QString &executable, const QStringList &arguments, QObject *context,
         Callback done, std::chrono::milliseconds timeLimit, qsizetype outputLimit)
{
    dispatch(executable, arguments, makeCall(context, std::move(done), outputLimit), timeLimit);
}

void runWithInput(const QString &executable, const QStringList &arguments,
                  const QByteArray &input, QObject *context, Callback done,
                  std::chrono::milliseconds timeLimit, qsizetype outputLimit)
{
    auto call = makeCall(context, std::move(done), outputLimit);
    call->input = input;
    dispatch(executable, arguments, call, timeLimit);
}

Result resultFrom(const QByteArray &output, bool exitedNormally, int exitCode)
{
    if (!exitedNormally || exitCode != 0)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(output);
    if (decoder.hasError())
        return std::nullopt;
    return text.trimmed();
}

} // namespace CommandRunner
