#pragma once

#include <QObject>

#include <chrono>

#include "Platform/JobQueue.h"
#include "Platform/SecretStore.h"

// The freedesktop Secret Service (GNOME Keyring, KeePassXC, ...) through QtKeychain. There is
// deliberately no plain-file fallback: without a secret service nothing is stored.
// QtKeychain runs its jobs one after another; they go through a queue of our own so that each
// one's time limit counts from its start, not from when a dozen services asked at launch.
class SecretServiceStore : public QObject, public SecretStore
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeLimit{4000};

    explicit SecretServiceStore(std::chrono::milliseconds timeLimit = defaultTimeLimit,
                                QObject *parent = nullptr);

    // The store the application uses, created on first use.
    static SecretServiceStore &shared();

    void read(const QString &service, const QString &account, ReadHandler handler) override;
    void write(const QString &service, const QString &account, const QByteArray &data,
               WriteHandler handler) override;
    void remove(const QString &service, const QString &account, WriteHandler handler) override;
    std::chrono::milliseconds retryPause() const override { return m_timeLimit / 4; }

private:
    template <typename Job, typename OnFinished, typename OnUnanswered>
    void run(std::function<Job *()> make, OnFinished onFinished, OnUnanswered onUnanswered);
    // Whether a secret service can be there: a session bus on which the service's name has an
    // owner or can be started. Asked of the bus without blocking; an unclear answer counts as
    // there, so that a slow store is never taken for a missing one.
    void canBeThere(std::function<void(bool)> answer);

    std::chrono::milliseconds m_timeLimit;
    JobQueue m_jobs;
};
