/*
 * Keeps the display awake through a hold that ends by a single-shot timer, by stop() or by
 * choosing the selected duration again. start() clears the old state first and fills in the new
 * one only when the hold is granted, so the fields describe a granted hold alone.
 */
#include "Widgets/System/KeepAwake.h"

#include <QJSEngine>

#include <algorithm>

#include "Platform/DisplaySleepHold.h"
#include "Support/DateFormats.h"

KeepAwake &KeepAwake::shared()
{
    static KeepAwake *service = new KeepAwake(new DisplaySleepHold);
    return *service;
}

KeepAwake *KeepAwake::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take the object as its own and delete it while C++ still
    // uses it.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

KeepAwake::KeepAwake(DisplaySleepHold *hold, Clock clock, QObject *parent)
    : QObject(parent),
      m_hold(hold),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })),
      m_timer(this)
{
    m_hold->setParent(this);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &KeepAwake::stop);
}

KeepAwake::~KeepAwake() = default;

void KeepAwake::start(std::optional<int> minutes)
{
    stop();
    const QDateTime clicked = m_clock();
    m_hold->acquire([this, minutes, clicked](bool held) {
        if (!held)
            return;
        m_isOn = true;
        m_minutes = minutes;
        if (minutes) {
            m_until = clicked.addSecs(qint64(*minutes) * 60);
            // 30 minutes clicked at 10:00:00 and granted at 10:00:05 leave 29:55 on the timer. A
            // grant after the end gives 0, which fires at once.
            m_timer.start(int(std::clamp<qint64>(m_clock().msecsTo(*m_until), 0, std::numeric_limits<int>::max())));
        }
        emit changed();
    });
}

void KeepAwake::stop()
{
    m_hold->release();
    m_timer.stop();
    // Noted before the clearing, so stopping while already off sends no signal.
    const bool was = m_isOn || m_minutes || m_until;
    m_isOn = false;
    m_minutes.reset();
    m_until.reset();
    if (was)
        emit changed();
}

bool KeepAwake::isSelected(int minutes) const
{
    // A hold without an end reads as 0 and so matches choice 0; m_isOn keeps that choice
    // unselected while off.
    return m_isOn && m_minutes.value_or(0) == minutes;
}

void KeepAwake::choose(int minutes)
{
    if (isSelected(minutes))
        stop();
    else
        start(minutes > 0 ? std::optional<int>(minutes) : std::nullopt);
}

QString KeepAwake::status() const
{
    if (!m_isOn)
        return tr("Keep Awake: off");
    if (!m_until)
        return tr("Awake until you stop it");
    //: %1 is a time of day.
    return tr("Awake until %1").arg(DateFormats::shortTime(m_until->toLocalTime()));
}
