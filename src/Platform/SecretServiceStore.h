#pragma once

#include <QObject>

#include <chrono>

#include "Platform/SecretStore.h"

// The freedesktop Secret Service (GNOME Keyring, KeePassXC, ...) through QtKeychain. There is
// deliberately no plain-file fallback: without a secret service nothing is stored.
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

private:
    std::chrono::milliseconds m_timeLimit;
};
