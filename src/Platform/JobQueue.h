#pragma once

#include <QObject>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

// Runs jobs one after another, each answering its caller within a time limit counted from the
// job's own start, not from when it was queued: with a dozen callers at once, the last one
// waits for the others but is not failed for it.
//
// A job that overruns its limit is answered for as unanswered but keeps its place until it
// finishes (a bus call cannot be taken back). Once it is a whole limit further overdue, the
// service behind it counts as not answering: the queued jobs give up unstarted, and new ones
// are answered as unanswered at once, until it finishes.
class JobQueue : public QObject
{
    Q_OBJECT
public:
    // Called by a job when it finishes: true while its caller still waits for the answer.
    using Claim = std::function<bool()>;
    using Start = std::function<void(Claim claim)>;

    explicit JobQueue(std::chrono::milliseconds timeLimit, QObject *parent = nullptr);

    // `unanswered` runs, later and at most once, if the job cannot answer in time; otherwise the
    // job answers its caller itself after a successful claim.
    void enqueue(Start start, std::function<void()> unanswered);

    bool isUnresponsive() const { return m_unresponsive; }

    // A job still running this long after its start is taken for lost, so the queue moves on.
    static constexpr std::chrono::seconds lostJob{40};

private:
    struct Job
    {
        Start start;
        std::function<void()> unanswered;
        std::shared_ptr<bool> settled; // the caller has had its answer
    };
    void startNext();
    void finishRunning(quint64 serial);
    void giveUpWaiting();

    std::chrono::milliseconds m_timeLimit;
    std::deque<Job> m_waiting;
    bool m_busy = false;
    bool m_unresponsive = false;
    quint64 m_serial = 0;
};
