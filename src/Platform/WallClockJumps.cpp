#include "Platform/WallClockJumps.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace {
// Far enough that it never expires; the timer exists only to be cancelled by a jump.
constexpr time_t kYears = 10L * 366 * 24 * 3600;
} // namespace

WallClockJumps::WallClockJumps(QObject *parent)
    : QObject(parent)
{
    m_fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return;
    if (!arm()) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WallClockJumps::heard);
}

WallClockJumps::~WallClockJumps()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool WallClockJumps::arm()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec spec{};
    spec.it_value.tv_sec = now.tv_sec + kYears;
    return timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) == 0;
}

void WallClockJumps::heard()
{
    // A jump cancels the timer: the read fails with ECANCELED and the timer must be armed again.
    std::uint64_t expirations = 0;
    const ssize_t n = ::read(m_fd, &expirations, sizeof expirations);
    if (n < 0 && errno == EAGAIN)
        return;
    if (!arm()) {
        m_notifier->setEnabled(false);
        return;
    }
    emit jumped();
}
