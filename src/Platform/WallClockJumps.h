#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when the wall clock moves other than by running: it is set, or the machine wakes from
// sleep. Timers run on the monotonic clock and miss both; a tick that waits a whole minute
// would show the old time that long. Costs a descriptor and no wake-up.
class WallClockJumps : public QObject
{
    Q_OBJECT
public:
    explicit WallClockJumps(QObject *parent = nullptr);
    ~WallClockJumps() override;

    // False where the system cannot tell (the ticks then correct themselves at the next one).
    bool isWatching() const { return m_fd >= 0; }

signals:
    void jumped();

private:
    bool arm();
    void heard();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
