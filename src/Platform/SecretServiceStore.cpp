#include "Platform/SecretServiceStore.h"

#include <QStringDecoder>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>

#include "Support/ReadFailures.h"

namespace {

Q_LOGGING_CATEGORY(lcKeychain, "tamsel.keychain")

// Runs one job with a deadline. Whichever comes first, the job's answer or the deadline, is
// delivered; the other is dropped. A job that never answers is left to QtKeychain (deleting it
// while the bus call is pending is unsafe) and frees itself when the bus finally gives up.
template <typename Job, typename OnFinished, typename OnTimeout>
void runWithLimit(QObject *owner, Job *job, std::chrono::milliseconds limit, OnFinished onFinished,
                  OnTimeout onTimeout)
{
    auto settled = std::make_shared<bool>(false);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, owner, [settled, onFinished](QKeychain::Job *j) {
        if (std::exchange(*settled, true))
            return;
        onFinished(static_cast<Job *>(j));
    });
    QTimer::singleShot(limit, owner, [settled, onTimeout] {
        if (std::exchange(*settled, true))
            return;
        onTimeout();
    });
    job->start();
}

} // namespace

SecretServiceStore::SecretServiceStore(std::chrono::milliseconds timeLimit, QObject *parent)
    : QObject(parent)
    , m_timeLimit(timeLimit)
{
}

SecretServiceStore &SecretServiceStore::shared()
{
    static SecretServiceStore *store = new SecretServiceStore();
    return *store;
}

void SecretServiceStore::read(const QString &service, const QString &account, ReadHandler handler)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(account);
    runWithLimit(
        this, job, m_timeLimit,
        [handler](QKeychain::ReadPasswordJob *j) {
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
                handler({Status::failed, {}});
                return;
            }
        },
        [handler] {
            ReadFailures::failed(lcKeychain(), QStringLiteral("secret service"), QStringLiteral("no answer in time"));
            handler({Status::failed, {}});
        });
}

void SecretServiceStore::write(const QString &service, const QString &account,
                               const QByteArray &data, WriteHandler handler)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setKey(account);
    // Text items stay readable in keyring managers; anything else goes in as binary.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(data);
    if (utf8.hasError())
        job->setBinaryData(data);
    else
        job->setTextData(text);
    runWithLimit(
        this, job, m_timeLimit,
        [handler](QKeychain::WritePasswordJob *j) { handler(j->error() == QKeychain::NoError); },
        [handler] { handler(false); });
}

void SecretServiceStore::remove(const QString &service, const QString &account, WriteHandler handler)
{
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setKey(account);
    runWithLimit(
        this, job, m_timeLimit,
        [handler](QKeychain::DeletePasswordJob *j) {
            handler(j->error() == QKeychain::NoError || j->error() == QKeychain::EntryNotFound);
        },
        [handler] { handler(false); });
}
