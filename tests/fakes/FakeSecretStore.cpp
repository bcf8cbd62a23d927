/*
 * Keeps secrets in a hash keyed by service and account, and answers each request from a zero timer
 * instead of inside the call. Counters go up when a request is made, but the failure switches and
 * the stored items are consulted when it is answered, so a test can still change the outcome in
 * between. Timers are bound to the store, so destroying it drops the answers still waiting.
 */
#include "fakes/FakeSecretStore.h"

#include <QTimer>

#include <algorithm>

FakeSecretStore::FakeSecretStore(QObject *parent)
    : QObject(parent)
{
}

void FakeSecretStore::read(const QString &service, const QString &account, ReadHandler handler)
{
    ++readCount;
    QTimer::singleShot(0, this, [this, key = qMakePair(service, account), handler] {
        // `absent` comes first and leaves `failReads` untouched.
        if (absent) {
            handler({Status::absent, {}});
        } else if (!available || failReads > 0) {
            // With `failReads` at 2, two reads fail and the third looks the item up. A read that
            // fails because of `available` uses up one of them too, and the floor of 0 keeps the
            // count from going negative then.
            failReads = std::max(0, failReads - 1);
            handler({Status::failed, {}});
        } else if (m_items.contains(key))
            handler({Status::found, m_items.value(key)});
        else
            handler({Status::notFound, {}});
    });
}

void FakeSecretStore::write(const QString &service, const QString &account, const QByteArray &data,
                            WriteHandler handler)
{
    ++writeCount;
    QTimer::singleShot(0, this, [this, key = qMakePair(service, account), data, handler] {
        const bool ok = available && !absent && !failWrites;
        if (ok)
            m_items.insert(key, data);
        handler(ok);
    });
}

void FakeSecretStore::remove(const QString &service, const QString &account, WriteHandler handler)
{
    ++writeCount;
    QTimer::singleShot(0, this, [this, key = qMakePair(service, account), handler] {
        const bool ok = available && !absent;
        // Removing a key that is not there succeeds as well.
        if (ok)
            m_items.remove(key);
        handler(ok);
    });
}

void FakeSecretStore::put(const QString &service, const QString &account, const QByteArray &data)
{
    m_items.insert(qMakePair(service, account), data);
}

std::optional<QByteArray> FakeSecretStore::item(const QString &service, const QString &account) const
{
    const auto it = m_items.constFind(qMakePair(service, account));
    // An item stored with empty data is returned as an empty array, distinct from no item.
    if (it == m_items.constEnd())
        return std::nullopt;
    return *it;
}
