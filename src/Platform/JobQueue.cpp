/*
 * Starts the front job when none is running and sets three timers for it. Its answer, its time
 * limit and giving up share one settled flag, and whichever sets it first decides who answers the
 * caller. A job's end returns through finishRunning(), which starts the next.
 */
#include "Platform/JobQueue.h"

#include <QPointer>
#include <QTimer>

#include <utility>

JobQueue::JobQueue(std::chrono::milliseconds timeLimit, QObject *parent)
    : QObject(parent)
    , m_timeLimit(timeLimit)
{
}

void JobQueue::enqueue(Start start, std::function<void()> unanswered)
{
    if (m_unresponsive) {
        // Deferred, so the callback never runs inside enqueue().
        QTimer::singleShot(0, this, std::move(unanswered));
        return;
    }
    m_waiting.push_back({std::move(start), std::move(unanswered), std::make_shared<bool>(false)});
    startNext();
}

void JobQueue::startNext()
{
    if (m_busy || m_waiting.empty())
        return;
    Job job = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_busy = true;
    // Timers are not cancelled, so the serial lets late ones recognise that their job is over.
    const quint64 serial = ++m_serial;
    auto settled = job.settled;
    QTimer::singleShot(m_timeLimit, this, [settled, unanswered = job.unanswered] {
        if (!std::exchange(*settled, true))
            unanswered();
    });
    // With a limit of 5 s, the caller is answered for at 5 s and the queue gives up at 10 s.
    QTimer::singleShot(2 * m_timeLimit, this, [this, serial] {
        if (m_busy && serial == m_serial) {
            m_unresponsive = true;
            giveUpWaiting();
        }
    });
    QTimer::singleShot(lostJob, this, [this, serial] { finishRunning(serial); });
    QPointer<JobQueue> self(this);
    job.start([self, serial, settled] {
        if (self)
            // Later, so a job that answers inside start() does not start the next one in it.
            QTimer::singleShot(0, self, [self, serial] { self->finishRunning(serial); });
        return !std::exchange(*settled, true);
    });
}

void JobQueue::finishRunning(quint64 serial)
{
    if (!m_busy || serial != m_serial)
        return;
    m_busy = false;
    m_unresponsive = false;
    startNext();
}

void JobQueue::giveUpWaiting()
{
    std::deque<Job> waiting;
    // Emptied before any callback runs, so one that calls enqueue() cannot disturb the loop.
    waiting.swap(m_waiting);
    for (Job &job : waiting) {
        if (!std::exchange(*job.settled, true))
            job.unanswered();
    }
}
