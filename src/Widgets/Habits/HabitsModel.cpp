/*
 * Builds the tile's rows and the editor's list from the stored habits and a window of seven day
 * keys. refresh() works out the window from the model's clock and zone, and a change in the window
 * or in the stored habits reaches views as the same changed() signal. Display goes through
 * shownHabits(), which may give samples, while edits work on the stored list: they take a copy,
 * alter it and store it whole.
 */
#include "Widgets/Habits/HabitsModel.h"

#include "Support/Demo.h"
#include "Support/TextTrim.h"
#include "Widgets/Habits/HabitsPrefs.h"

namespace {

// Shown in the sample-data mode while no habit is stored; not stored and not editable.
QList<Habit> sampleHabits(const QDate &today)
{
    const auto days = [&today](std::initializer_list<int> back) {
        QSet<QString> keys;
        for (int b : back)
            keys.insert(HabitsModel::dayKey(today.addDays(-b)));
        return keys;
    };
    return {
        {QUuid(), HabitsModel::tr("Read 20 minutes"), days({0, 1, 2, 4, 5, 6})},
        {QUuid(), HabitsModel::tr("Walk"), days({1, 2, 3, 5})},
        {QUuid(), HabitsModel::tr("Stretch"), days({0, 3, 6})},
    };
}

} // namespace

HabitsModel::HabitsModel(QObject *parent)
    : HabitsModel(&ClockTicker::shared(), QTimeZone::systemTimeZone(), parent)
{
}

HabitsModel::HabitsModel(ClockTicker *ticker, const QTimeZone &zone, QObject *parent)
    : MinuteTickedModel(ticker, zone, parent)
{
    connect(&HabitsPrefs::shared(), &HabitsPrefs::habitsChanged, this, &HabitsModel::changed);
    startTicking();
}

QString HabitsModel::dayKey(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

QStringList HabitsModel::lastDays(int count, const QDateTime &until, const QTimeZone &zone)
{
    QStringList keys;
    // The date is taken in the zone first and whole calendar days are subtracted after. Steps of
    // 24 hours could repeat or skip a day across a clock change.
    const QDate last = until.toTimeZone(zone).date();
    // Counting down puts the oldest first: seven days up to 2026-03-07 run from i = 6, which is
    // 2026-03-01, to i = 0.
    for (int i = count - 1; i >= 0; --i) {
        const QDate day = last.addDays(-i);
        if (day.isValid())
            keys.append(dayKey(day));
    }
    return keys;
}

QString HabitsModel::trimmedName(const QString &typed)
{
    return trimSpaceSeparators(typed);
}

void HabitsModel::refresh()
{
    const QStringList days = lastDays(shownDays, now(), zone());
    // The keys stay the same until the local date changes, so views are not rebuilt for nothing in
    // between.
    if (days == m_days)
        return;
    m_days = days;
    emit changed();
}

QList<Habit> HabitsModel::shownHabits() const
{
    const QList<Habit> stored = HabitsPrefs::shared().habits();
    // The window is empty until the first refresh(), and last() needs at least one key.
    if (stored.isEmpty() && Demo::isOn() && !m_days.isEmpty())
        return sampleHabits(QDate::fromString(m_days.last(), Qt::ISODate));
    return stored;
}

bool HabitsModel::isEmpty() const
{
    return shownHabits().isEmpty();
}

QVariantList HabitsModel::rows() const
{
    QVariantList rows;
    const QList<Habit> list = shownHabits();
    // The tile stops at tileRows habits; habits() lists them all for the editor.
    for (qsizetype i = 0; i < list.size() && i < tileRows; ++i) {
        const Habit &habit = list.at(i);
        QVariantList dots;
        for (const QString &key : m_days) {
            // The window ends with the current day, so its last key marks today.
            const bool today = key == m_days.last();
            dots.append(QVariantMap{
                {QStringLiteral("key"), key},
                {QStringLiteral("done"), habit.doneDays.contains(key)},
                {QStringLiteral("today"), today},
                {QStringLiteral("help"), today ? tr("Today — click to mark done") : key},
            });
        }
        rows.append(QVariantMap{{QStringLiteral("id"), habit.id.toString(QUuid::WithoutBraces)},
                                {QStringLiteral("name"), habit.name},
                                {QStringLiteral("dots"), dots}});
    }
    return rows;
}

QVariantList HabitsModel::habits() const
{
    QVariantList list;
    for (const Habit &habit : shownHabits()) {
        list.append(QVariantMap{{QStringLiteral("id"), habit.id.toString(QUuid::WithoutBraces)},
                                {QStringLiteral("name"), habit.name},
                                {QStringLiteral("count"), tr("%n days", nullptr, int(habit.doneDays.size()))}});
    }
    return list;
}

void HabitsModel::toggle(const QString &id, const QString &key)
{
    const QUuid uuid(id);
    HabitsPrefs &prefs = HabitsPrefs::shared();
    // Samples are shown only while the stored list is empty, so a click on one finds no habit here
    // and stores nothing.
    QList<Habit> list = prefs.habits();
    for (Habit &habit : list) {
        if (habit.id != uuid)
            continue;
        // remove() tells whether the day was there. If it was, the day is now cleared; if not, it
        // gets marked.
        if (!habit.doneDays.remove(key))
            habit.doneDays.insert(key);
        prefs.setHabits(list);
        return;
    }
}

bool HabitsModel::add(const QString &name)
{
    const QString trimmed = trimmedName(name);
    if (trimmed.isEmpty())
        return false;
    HabitsPrefs &prefs = HabitsPrefs::shared();
    QList<Habit> list = prefs.habits();
    // The id is already a fresh one from the member's initialiser, so only the name is filled in.
    Habit habit;
    habit.name = trimmed;
    list.append(habit);
    prefs.setHabits(list);
    return true;
}

void HabitsModel::remove(const QString &id)
{
    const QUuid uuid(id);
    HabitsPrefs &prefs = HabitsPrefs::shared();
    QList<Habit> list = prefs.habits();
    // An unknown id removes nothing, and then nothing is stored either.
    if (list.removeIf([&uuid](const Habit &h) { return h.id == uuid; }) > 0)
        prefs.setHabits(list);
}
