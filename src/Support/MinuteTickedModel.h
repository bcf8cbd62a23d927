#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimeZone>

#include "Support/ClockTicker.h"

// A tile model worked out again on the shared minute tick, in one time zone: the clock and the
// zone are the ticker's and the caller's, so tests run any moment anywhere.
class MinuteTickedModel : public QObject
{
    Q_OBJECT
public:
    MinuteTickedModel(ClockTicker *ticker, const QTimeZone &zone, QObject *parent = nullptr);

    // Works everything out for this moment (also what every tick does).
    void update(const QDateTime &now);
    QDateTime now() const { return m_now; }
    QTimeZone zone() const { return m_zone; }

protected:
    // Derived constructors call this once they are ready for the first refresh().
    void startTicking();
    virtual void refresh() = 0;

private:
    QPointer<ClockTicker> m_ticker;
    QTimeZone m_zone;
    ClockSubscription m_subscription;
    QDateTime m_now;
};
