/*
 * Asks the session bus for an Inhibit cookie and gives it back with UnInhibit. acquire() notes the
 * current generation and release() raises it, so a late reply can tell whether its request still
 * counts. A reply that matches stores the cookie and reports; a stale one hands its cookie back
 * without a report.
 */
#include "Platform/DisplaySleepHold.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

namespace {

constexpr int kCallTimeoutMs = 5000;

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QLatin1String(DisplaySleepHold::service),
                                          QLatin1String(DisplaySleepHold::path),
                                          QLatin1String(DisplaySleepHold::interface), method);
}

// Does not wait for the reply, so the destructor can use it without blocking.
void handBack(QDBusConnection bus, uint cookie)
{
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    bus.asyncCall(call, kCallTimeoutMs);
}

} // namespace

DisplaySleepHold::DisplaySleepHold(QObject *parent)
    : DisplaySleepHold(QDBusConnection::sessionBus(), parent)
{
}

DisplaySleepHold::DisplaySleepHold(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
}

DisplaySleepHold::~DisplaySleepHold()
{
    release();
}

void DisplaySleepHold::acquire(std::function<void(bool)> done)
{
    release();
    // Read after release() has raised the counter. With m_generation at 4 on entry this request
    // carries 5; another acquire() makes it 6 and this reply no longer matches.
    const quint64 generation = m_generation;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QStringLiteral("Tamsel") << QStringLiteral("Tamsel Keep Awake");
    // The watcher outlives this holder, so a cookie that arrives after it is gone still goes back.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), QCoreApplication::instance());
    QDBusConnection bus = m_bus;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [self = QPointer(this), generation, bus, done = std::move(done)](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         const QDBusPendingReply<uint> reply = *w;
                         // self turns null when the holder is destroyed, so the generation is read
                         // only while it lives.
                         const bool current = self && self->m_generation == generation;
                         if (!current) {
                             if (reply.isValid())
                                 handBack(bus, reply.value());
                             return;
                         }
                         if (!reply.isValid()) {
                             if (done)
                                 done(false);
                             return;
                         }
                         self->m_cookie = reply.value();
                         if (done)
                             done(true);
                     });
}

void DisplaySleepHold::release()
{
    // Raised even when there is no cookie yet, which is what makes a request still under way
    // stale.
    ++m_generation;
    if (m_cookie) {
        handBack(m_bus, *m_cookie);
        m_cookie.reset();
    }
}
