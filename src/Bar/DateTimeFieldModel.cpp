/*
 * Keeps a date field's value, its upper limit and the calendar's month consistent. Writes from
 * outside enter through setValue() and setMaximum(), the user's choices through pickDay() and
 * pickTime() and then commit(). Both routes clamp to the maximum, but only commit() emits
 * `picked`. Browsing months leaves the value alone.
 */
#include "Bar/DateTimeFieldModel.h"

#include "Support/DateFormats.h"

DateTimeFieldModel::DateTimeFieldModel(QObject *parent)
    : QObject(parent), m_value(QDateTime::currentDateTime())
{
    showMonthOf(m_value.date());
}

QDateTime DateTimeFieldModel::clamped(const QDateTime &value, const QDateTime &maximum)
{
    // An invalid value passes through unchanged, so callers check validity themselves.
    if (maximum.isValid() && value.isValid() && value > maximum)
        return maximum;
    return value;
}

void DateTimeFieldModel::setValue(const QDateTime &value)
{
    if (!value.isValid())
        return;
    // Local time makes the day, hour and minute read from the value those of the user's clock.
    // Clamping before the comparison means a too late value emits nothing when the field is
    // already at its limit.
    const QDateTime v = clamped(value.toLocalTime(), m_maximum);
    if (v == m_value)
        return;
    m_value = v;
    showMonthOf(m_value.date());
    emit valueChanged();
}

void DateTimeFieldModel::setShowsTime(bool on)
{
    if (on == m_showsTime)
        return;
    m_showsTime = on;
    emit valueChanged();
}

void DateTimeFieldModel::setMaximum(const QDateTime &maximum)
{
    if (maximum == m_maximum)
        return;
    m_maximum = maximum.isValid() ? maximum.toLocalTime() : QDateTime();
    m_value = clamped(m_value, m_maximum);
    showMonthOf(m_value.date());
    emit valueChanged();
    // canShowNextMonth depends on the maximum but notifies through this signal, so it goes out
    // even when the month stays the same.
    emit shownMonthChanged();
}

QString DateTimeFieldModel::shownMonthTitle() const
{
    // Noon exists on days whose midnight is skipped by a clock change.
    return DateFormats::withSkeleton("yMMMM", QDateTime(m_shown, QTime(12, 0)));
}

bool DateTimeFieldModel::canShowNextMonth() const
{
    // Compares the first day of the next month: from February, a limit of 1 March allows the step
    // and 28 February does not.
    return !m_maximum.isValid() || m_shown.addMonths(1) <= m_maximum.date();
}

QString DateTimeFieldModel::text() const
{
    return m_showsTime ? DateFormats::withSkeleton("yMMMdjmm", m_value) : DateFormats::abbreviatedDate(m_value.date());
}

bool DateTimeFieldModel::isSelectable(int year, int month, int day) const
{
    const QDate date(year, month, day);
    // Only days are compared; on the limit's own day, commit() pulls a later clock time back to
    // the limit.
    return date.isValid() && (!m_maximum.isValid() || date <= m_maximum.date());
}

bool DateTimeFieldModel::isSelected(int year, int month, int day) const
{
    return m_value.date() == QDate(year, month, day);
}

void DateTimeFieldModel::pickDay(int year, int month, int day)
{
    if (!isSelectable(year, month, day))
        return;
    QDateTime v(QDate(year, month, day), m_value.time());
    // A clock time the day skips (a daylight-saving gap) moves on to the next valid one.
    if (!v.isValid())
        v = QDateTime(QDate(year, month, day), m_value.time().addSecs(3600));
    commit(v);
    showMonthOf(m_value.date());
}

void DateTimeFieldModel::pickTime(int hour, int minute)
{
    if (!m_showsTime || !QTime::isValid(hour, minute, 0))
        return;
    QDateTime v(m_value.date(), QTime(hour, minute));
    // An invalid combination is dropped here, whereas pickDay() tries an hour later.
    if (!v.isValid())
        return;
    commit(v);
}

void DateTimeFieldModel::commit(const QDateTime &value)
{
    const QDateTime v = clamped(value, m_maximum);
    if (!v.isValid() || v == m_value)
        return;
    m_value = v;
    emit valueChanged();
    emit picked(m_value);
}

void DateTimeFieldModel::showPreviousMonth()
{
    showMonthOf(m_shown.addMonths(-1));
}

void DateTimeFieldModel::showNextMonth()
{
    if (canShowNextMonth())
        showMonthOf(m_shown.addMonths(1));
}

void DateTimeFieldModel::showMonthOf(const QDate &date)
{
    const QDate first(date.year(), date.month(), 1);
    // m_shown is the first of its month, so plain equality tells whether the month changed.
    if (!first.isValid() || first == m_shown)
        return;
    m_shown = first;
    emit shownMonthChanged();
}
