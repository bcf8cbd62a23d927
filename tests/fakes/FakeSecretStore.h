#pragma once

#include <QHash>
#include <QObject>
#include <QPair>

#include <optional>

#include "Platform/SecretStore.h"

// An in-memory secret store. Answers arrive on the event loop in the order of the calls, like
// the real store's; it can play a store that does not answer, one that cannot be there, or one
// whose writes fail.
class FakeSecretStore : public QObject, public SecretStore
{
    Q_OBJECT
public:
    explicit FakeSecretStore(QObject *parent = nullptr);

    void read(const QString &service, const QString &account, ReadHandler handler) override;
    void write(const QString &service, const QString &account, const QByteArray &data,
               WriteHandler handler) override;
    void remove(const QString &service, const QString &account, WriteHandler handler) override;

    // Direct access for tests, bypassing the event loop.
    void put(const QString &service, const QString &account, const QByteArray &data);
    std::optional<QByteArray> item(const QString &service, const QString &account) const;
    qsizetype size() const { return m_items.size(); }

    bool available = true;   // false: every call fails, as of a secret service that is slow
    bool absent = false;     // every call fails and reads say no store can be there
    bool failWrites = false; // writes fail; reads and removals still work
    int failReads = 0;       // this many reads fail before the store answers again
    int writeCount = 0;      // writes and removals asked for
    int readCount = 0;

private:
    QHash<QPair<QString, QString>, QByteArray> m_items;
};
