/*
 * Reads, writes and removes secrets as QtKeychain jobs on a time-limited queue. Each operation
 * gives run() a factory for its job and two endings, one for the job's answer and one for the time
 * limit; the queue's claim lets only one through. A read that fails goes on to canBeThere(), which
 * asks the session bus whether the service is running or can be started, and so tells a failure
 * that may pass from a store that is absent.
 */
#include "Platform/SecretServiceStore.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>

#include "Platform/ReadFailures.h"

namespace {

Q_LOGGING_CATEGORY(lcKeychain, "tamsel.keychain")

const QString secretsName = QStringLiteral("org.freedesktop.secrets");

QDBusMessage busCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

} // namespace

SecretServiceStore::SecretServiceStore(std::chrono::milliseconds timeLimit, QObject *parent)
    : QObject(parent)
    , m_timeLimit(timeLimit)
    , m_jobs(timeLimit)
{
}

// Whichever comes first, the job's answer or its time limit, is delivered; the other is dropped.
// A job that never answers is left to QtKeychain (deleting it while the bus call is pending is
// unsafe) and frees itself when the bus finally gives up.
template <typename Job, typename OnFinished, typename OnUnanswered>
void SecretServiceStore::run(std::function<Job *()> make, OnFinished onFinished, OnUnanswered onUnanswered)
{
    // The factory is called inside the queued function, so the job is not created until the queue
    // runs it. The finished callback is tied to this object and is not called once the store is
    // gone.
    m_jobs.enqueue(
        [this, make, onFinished](JobQueue::Claim claim) {
            Job *job = make();
            job->setAutoDelete(true);
            job->setInsecureFallback(false);
            connect(job, &QKeychain::Job::finished, this, [claim, onFinished](QKeychain::Job *j) {
                if (claim())
                    onFinished(static_cast<Job *>(j));
            });
            job->start();
        },
        onUnanswered);
}

SecretServiceStore &SecretServiceStore::shared()
{
    // Never deleted, so no destructor runs at exit, when the application object may be gone
    // already.
    static SecretServiceStore *store = new SecretServiceStore();
    return *store;
}

void SecretServiceStore::canBeThere(std::function<void(bool)> answer)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Answered through the event loop here too, so that a caller never gets its answer inside
        // the call.
        QTimer::singleShot(0, this, [answer] { answer(false); });
        return;
    }
    // The limit holds for each bus call by itself: at the default 4000 ms the two together can
    // take about 8 seconds.
    const int limit = int(m_timeLimit.count());
    auto *owner = new QDBusPendingCallWatcher(bus.asyncCall(busCall(QStringLiteral("NameHasOwner")) << secretsName, limit), this);
    connect(owner, &QDBusPendingCallWatcher::finished, this, [this, bus, limit, answer](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<bool> owned = *w;
        // An owner settles it, and so does an error, which proves nothing and counts as there.
        // Only a clear no leads to the second question.
        if (owned.isError() || owned.value()) {
            answer(true);
            return;
        }
        auto *startable = new QDBusPendingCallWatcher(bus.asyncCall(busCall(QStringLiteral("ListActivatableNames")), limit), this);
        connect(startable, &QDBusPendingCallWatcher::finished, this, [answer](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            const QDBusPendingReply<QStringList> names = *w;
            answer(names.isError() || names.value().contains(secretsName));
        });
    });
}

void SecretServiceStore::read(const QString &service, const QString &account, ReadHandler handler)
{
    // A store that cannot be there is said to be absent at once, so that its users take it for
    // no key now instead of asking again; a failure of one that can be there may pass.
    QPointer<SecretServiceStore> self(this);
    // The weak pointer is checked because this function is copied into callbacks that may outlive
    // the store; with the store gone, the handler gets failed without a question to the bus.
    const std::function<void()> failed = [self, handler] {
        if (!self) {
            handler({Status::failed, {}});
            return;
        }
        self->canBeThere([handler](bool there) { handler({there ? Status::failed : Status::absent, {}}); });
    };
    // Without a bus no job is queued and nothing is logged; canBeThere() finds the same and the
    // handler gets absent.
    if (!QDBusConnection::sessionBus().isConnected()) {
        failed();
        return;
    }
    run<QKeychain::ReadPasswordJob>(
        [service, account] {
            auto *job = new QKeychain::ReadPasswordJob(service);
            job->setKey(account);
            return job;
        },
        [handler, failed](QKeychain::ReadPasswordJob *j) {
            switch (j->error()) {
            case QKeychain::NoError:
                ReadFailures::succeeded(lcKeychain(), QStringLiteral("secret service"));
                handler({Status::found, j->binaryData()});
                return;
            case QKeychain::EntryNotFound:
                ReadFailures::succeeded(lcKeychain(), QStringLiteral("secret service"));
                handler({Status::notFound, {}});
                return;
            default:
                // The error's number only: its text may quote what the service said.
                ReadFailures::failed(lcKeychain(), QStringLiteral("secret service"),
                                     QStringLiteral("error %1").arg(int(j->error())));
                failed();
                return;
            }
        },
        [failed] {
            ReadFailures::failed(lcKeychain(), QStringLiteral("secret service"), QStringLiteral("no answer in time"));
            failed();
        });
}

void SecretServiceStore::write(const QString &service, const QString &account,
                               const QByteArray &data, WriteHandler handler)
{
    // False after the time limit does not prove that nothing was stored: the job is not cancelled
    // and may still finish.
    run<QKeychain::WritePasswordJob>(
        [service, account, data] {
            auto *job = new QKeychain::WritePasswordJob(service);
            job->setKey(account);
            // Text items stay readable in keyring managers; anything else goes in as binary.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // Conversion to QString does the decoding, so hasError() must come after it. Stateless
            // makes a character cut off at the end an error, and such data is stored as binary.
            const QString text = utf8.decode(data);
            if (utf8.hasError())
                job->setBinaryData(data);
            else
                job->setTextData(text);
            return job;
        },
        [handler](QKeychain::WritePasswordJob *j) { handler(j->error() == QKeychain::NoError); },
        [handler] { handler(false); });
}

void SecretServiceStore::remove(const QString &service, const QString &account, WriteHandler handler)
{
    run<QKeychain::DeletePasswordJob>(
        [service, account] {
            auto *job = new QKeychain::DeletePasswordJob(service);
            job->setKey(account);
            return job;
        },
        [handler](QKeychain::DeletePasswordJob *j) {
            // A missing item is already in the wanted state, so true does not tell whether
            // anything was deleted.
            handler(j->error() == QKeychain::NoError || j->error() == QKeychain::EntryNotFound);
        },
        [handler] { handler(false); });
}
