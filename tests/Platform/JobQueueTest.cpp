#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

#include "Platform/JobQueue.h"

namespace {

using namespace std::chrono_literals;

struct Outcome
{
    bool started = false;
    bool answered = false;
    bool unanswered = false;
    JobQueue::Claim claim;
};

// A job that finishes `duration` after its start (or only when the test claims it, for -1ms).
void enqueue(JobQueue &queue, Outcome &outcome, std::chrono::milliseconds duration)
{
    queue.enqueue(
        [&outcome, duration](JobQueue::Claim claim) {
            outcome.started = true;
            outcome.claim = claim;
            if (duration == 0ms)
                outcome.answered = claim();
            else if (duration > 0ms)
                QTimer::singleShot(duration, [&outcome, claim] { outcome.answered = claim(); });
        },
        [&outcome] { outcome.unanswered = true; });
}

// Twelve services ask at launch: together the jobs take longer than one limit, each alone well
// within it, so every one must answer.
TEST(JobQueue, EachJobsLimitCountsFromItsOwnStart)
{
    JobQueue queue(3000ms);
    std::vector<Outcome> jobs(4);
    enqueue(queue, jobs[0], 1200ms);
    enqueue(queue, jobs[1], 0ms); // answers inside its start
    enqueue(queue, jobs[2], 1200ms);
    enqueue(queue, jobs[3], 1200ms);
    EXPECT_TRUE(jobs[0].started);
    EXPECT_FALSE(jobs[1].started) << "one job at a time";
    QTRY_VERIFY_WITH_TIMEOUT(jobs[3].answered || jobs[3].unanswered, 20000);
    for (const Outcome &job : jobs) {
        EXPECT_TRUE(job.answered);
        EXPECT_FALSE(job.unanswered);
    }
}

// A service that takes a call and never answers: its caller and those queued behind it are
// answered within bounded time, and the queue works again once the call finally ends.
TEST(JobQueue, ASilentServiceIsGivenUpAndTheQueueRecovers)
{
    JobQueue queue(200ms);
    Outcome silent, queued, later, afterwards;
    enqueue(queue, silent, -1ms);
    enqueue(queue, queued, 0ms);
    QTRY_VERIFY_WITH_TIMEOUT(silent.unanswered, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(queued.unanswered, 10000);
    EXPECT_FALSE(queued.started);
    EXPECT_TRUE(queue.isUnresponsive());

    enqueue(queue, later, 0ms);
    QTRY_VERIFY_WITH_TIMEOUT(later.unanswered, 10000);
    EXPECT_FALSE(later.started);

    // The late answer is dropped: its caller was told already.
    EXPECT_FALSE(silent.claim());
    QTRY_VERIFY_WITH_TIMEOUT(!queue.isUnresponsive(), 10000);
    enqueue(queue, afterwards, 0ms);
    QTRY_VERIFY_WITH_TIMEOUT(afterwards.answered, 10000);
    EXPECT_FALSE(afterwards.unanswered);
}

} // namespace
