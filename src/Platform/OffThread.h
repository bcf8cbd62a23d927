#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <type_traits>
#include <utility>

// Blocking work (disk, process waits, decoding) runs on a pool thread; its result comes back to
// the main thread's event loop. Receivers live on the main thread and are looked at only there:
// one destroyed meanwhile never hears of the result.

// Runs `fn` later on the main thread. Callable from any thread.
template <typename Fn>
void onMainThread(Fn fn)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

// The same, unless `receiver` is gone by the time it would run. The pointer must have been taken
// on the main thread (a raw pointer cannot be safely guarded from a worker).
template <typename T, typename Fn>
void onMainThread(QPointer<T> receiver, Fn fn)
{
    onMainThread([receiver = std::move(receiver), fn = std::move(fn)]() mutable {
        if (receiver)
            fn();
    });
}

// Runs `work` on `pool` (the global pool when none is given), with nothing to hand back.
template <typename Work>
void offThread(Work work, QThreadPool *pool = nullptr)
{
    (pool ? pool : QThreadPool::globalInstance())->start(std::move(work));
}

// Runs `work` on `pool` and then `deliver` with its result on the main thread, unless `receiver`
// is gone by then. A `work` that returns nothing calls `deliver` with no argument.
template <typename Work, typename Deliver>
void offThread(QObject *receiver, Work work, Deliver deliver, QThreadPool *pool = nullptr)
{
    QPointer<QObject> guard(receiver);
    offThread(
        [guard, work = std::move(work), deliver = std::move(deliver)]() mutable {
            if constexpr (std::is_void_v<std::invoke_result_t<Work &>>) {
                work();
                onMainThread(guard, std::move(deliver));
            } else {
                onMainThread(guard, [deliver = std::move(deliver), result = work()]() mutable {
                    deliver(std::move(result));
                });
            }
        },
        pool);
}
