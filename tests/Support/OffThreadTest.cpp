#include "Platform/OffThread.h"

#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include "harness/Eventually.h"

TEST(OffThread, WorkRunsOnAWorkerAndItsResultComesBackOnTheMainThread)
{
    QObject receiver;
    QThread *worker = nullptr;
    QThread *delivery = nullptr;
    std::optional<QString> result;
    offThread(
        &receiver,
        [&worker] {
            worker = QThread::currentThread();
            return QStringLiteral("read");
        },
        [&](QString value) {
            delivery = QThread::currentThread();
            result = value;
        });
    ASSERT_TRUE(eventually([&] { return result.has_value(); }));
    EXPECT_EQ(*result, QStringLiteral("read"));
    EXPECT_NE(worker, QThread::currentThread());
    EXPECT_EQ(delivery, QThread::currentThread());

    // Work with nothing to hand back still says when it is done.
    bool done = false;
    offThread(&receiver, [] {}, [&done] { done = true; });
    EXPECT_TRUE(eventually([&] { return done; }));
}

TEST(OffThread, AReceiverDestroyedMeanwhileHearsNothing)
{
    // One thread, so the second job starts only once the first has posted its result, and that
    // result is handled before the second's.
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore go;
    bool delivered = false;
    auto receiver = std::make_unique<QObject>();
    offThread(
        receiver.get(),
        [&go] {
            go.acquire();
            return 1;
        },
        [&delivered](int) { delivered = true; }, &pool);
    QObject witness;
    bool later = false;
    offThread(&witness, [] {}, [&later] { later = true; }, &pool);

    receiver.reset();
    go.release();
    ASSERT_TRUE(eventually([&] { return later; }));
    EXPECT_FALSE(delivered);
}

TEST(OffThread, APoolOfItsOwnIsUsedAndCanBeWaitedFor)
{
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    std::atomic<int> ran = 0;
    for (int i = 0; i < 3; ++i)
        offThread([&ran] { ++ran; }, &pool);
    pool.waitForDone();
    EXPECT_EQ(ran.load(), 3);
}
