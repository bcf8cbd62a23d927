#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

// Generic-password items of the user's secret store, addressed by service and account.
//
// Every operation answers through its handler exactly once, later, on the calling thread's
// event loop, and within a short time limit: a store that is missing, locked or not answering
// gives `failed` (or `absent`) rather than keeping anyone waiting. Nothing here logs or reports item data.
class SecretStore
{
public:
    enum class Status {
        found,    // read: the item exists and `data` holds it; write/remove: done
        notFound, // read: there is no such item
        failed,   // refused, or no answer within the time limit: asking again may help
        absent,   // no store can be there (no session bus, none running or startable on it)
    };
    struct ReadResult
    {
        Status status = Status::failed;
        QByteArray data;
    };
    using ReadHandler = std::function<void(const ReadResult &)>;
    using WriteHandler = std::function<void(bool done)>;

    virtual ~SecretStore() = default;

    virtual void read(const QString &service, const QString &account, ReadHandler handler) = 0;
    // Replaces the item's data in one step, so a failed write leaves the previous item intact.
    virtual void write(const QString &service, const QString &account, const QByteArray &data,
                       WriteHandler handler) = 0;
    // Removing an item that does not exist counts as done.
    virtual void remove(const QString &service, const QString &account, WriteHandler handler) = 0;
    // How long to wait before asking again after a read that failed: a store still starting or
    // busy needs a moment, one in memory none.
    virtual std::chrono::milliseconds retryPause() const { return std::chrono::milliseconds(0); }
};
