#include "Widgets/Drinks/DrinkLog.h"

#include <QJSEngine>

#include <climits>

#include "Platform/UserDefaults.h"
#include "Support/Demo.h"

namespace {

const QString kLog = QStringLiteral("drinkLog");
const QString kLimit = QStringLiteral("drinkWeeklyLimit");

} // namespace

DrinkLog::DrinkLog(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentDateTimeUtc(); };
    m_demo = m_options.demo ? *m_options.demo : Demo::isOn();
    load();
}

DrinkLog &DrinkLog::shared()
{
    static DrinkLog *log = new DrinkLog(Options{});
    return *log;
}

DrinkLog *DrinkLog::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

UserDefaults &DrinkLog::defaults() const
{
    return m_options.defaults ? *m_options.defaults : UserDefaults::standard();
}

QDateTime DrinkLog::now() const
{
    return m_options.now();
}

QDate DrinkLog::localDate(const QDateTime &at) const
{
    return at.toTimeZone(m_options.zone).date();
}

QString DrinkLog::unreadableKey()
{
    return kLog + QStringLiteral(".unreadable");
}

void DrinkLog::load()
{
    UserDefaults &store = defaults();
    if (const auto limit = store.integer(kLimit); limit && *limit >= INT_MIN && *limit <= INT_MAX)
        m_weeklyLimit = int(*limit);
    if (m_demo) {
        const QDateTime at = now();
        m_entries = {{at.addSecs(-72 * 3600), Kind::beer},
                     {at.addSecs(-48 * 3600), Kind::wine},
                     {at.addSecs(-47 * 3600), Kind::wine},
                     {at.addSecs(-30 * 60), Kind::beer}};
        return;
    }
    if (!store.contains(kLog))
        return;
    // What cannot be read is kept aside before the next save replaces it.
    const auto data = store.data(kLog);
    const DrinkEntries::Decoded decoded = data ? DrinkEntries::decode(*data) : DrinkEntries::Decoded{{}, true};
    if (decoded.dropped)
        store.set(unreadableKey(), store.value(kLog));
    m_entries = decoded.entries;
}

void DrinkLog::save()
{
    if (m_demo)
        return;
    const QDateTime cutoff = now().addSecs(-keepSeconds);
    m_entries.removeIf([&](const Entry &entry) { return entry.date < cutoff; });
    if (const auto data = DrinkEntries::encode(m_entries))
        defaults().set(kLog, *data);
}

void DrinkLog::add(int kind)
{
    if (kind < 0 || kind >= DrinkEntries::kindCount)
        return;
    m_lastKind = Kind(kind);
    m_entries.append({now(), m_lastKind});
    save();
    emit changed();
}

void DrinkLog::removeLast()
{
    const QDate day = localDate(now());
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (localDate(m_entries[i].date) == day) {
            m_entries.removeAt(i);
            save();
            emit changed();
            return;
        }
    }
}

int DrinkLog::today() const
{
    const QDate day = localDate(now());
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [&](const Entry &e) { return localDate(e.date) == day; }));
}

int DrinkLog::week() const
{
    const QDateTime at = now();
    QDateTime start = localDate(at).addDays(-6).startOfDay(m_options.zone);
    if (!start.isValid())
        start = at;
    // Drinks dated after now (the clock went back) count as well.
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [&](const Entry &e) { return e.date >= start; }));
}

bool DrinkLog::isOverLimit() const
{
    return m_weeklyLimit > 0 && week() > m_weeklyLimit;
}

void DrinkLog::setWeeklyLimit(int limit)
{
    m_weeklyLimit = limit;
    // Stored in the sample mode too: only the log itself stays untouched there.
    defaults().set(kLimit, qint64(limit));
    emit changed();
}

QList<DrinkLog::Day> DrinkLog::lastSevenDays() const
{
    const QDate today = localDate(now());
    QList<Day> days;
    for (int n = 6; n >= 0; --n) {
        const QDate day = today.addDays(-n);
        if (!day.isValid())
            continue;
        const auto count = std::count_if(m_entries.cbegin(), m_entries.cend(),
                                         [&](const Entry &e) { return localDate(e.date) == day; });
        days.append({day, int(count)});
    }
    return days;
}

QString DrinkLog::kindTitle(Kind kind)
{
    switch (kind) {
    case Kind::beer:
        return tr("Beer");
    case Kind::wine:
        return tr("Wine");
    case Kind::spirits:
        return tr("Spirits");
    case Kind::cocktail:
        return tr("Cocktail");
    }
    return {};
}

QString DrinkLog::kindSymbol(Kind kind)
{
    static const char *const symbols[] = {"mug.fill", "wineglass.fill", "drop.fill", "sparkles"};
    return QString::fromLatin1(symbols[int(kind)]);
}

QStringList DrinkLog::kindTitles() const
{
    QStringList titles;
    for (int i = 0; i < DrinkEntries::kindCount; ++i)
        titles.append(kindTitle(Kind(i)));
    return titles;
}

QStringList DrinkLog::kindSymbols() const
{
    QStringList symbols;
    for (int i = 0; i < DrinkEntries::kindCount; ++i)
        symbols.append(kindSymbol(Kind(i)));
    return symbols;
}

QString DrinkLog::todayLine() const
{
    return tr("%1 today").arg(today());
}

QString DrinkLog::weekLine() const
{
    if (m_weeklyLimit > 0)
        return tr("%1 of %2 this week").arg(week()).arg(m_weeklyLimit);
    return tr("%1 this week").arg(week());
}

QString DrinkLog::limitLabel() const
{
    if (m_weeklyLimit == 0)
        return tr("Weekly limit: none");
    return tr("Weekly limit: %1").arg(m_weeklyLimit);
}

QString DrinkLog::plusHelp() const
{
    return tr("Log a drink (%1)").arg(kindTitle(m_lastKind));
}

double DrinkLog::barHeight(int count, int peak)
{
    return double(count) * 50.0 / double(std::max(peak, 1)) + 4.0;
}

QVariantList DrinkLog::chart() const
{
    const QList<Day> days = lastSevenDays();
    int peak = 1;
    for (const Day &d : days)
        peak = std::max(peak, d.count);
    QVariantList columns;
    for (const Day &d : days) {
        columns.append(QVariantMap{
            {QStringLiteral("count"), d.count},
            {QStringLiteral("weekday"), m_options.locale.standaloneDayName(d.day.dayOfWeek(), QLocale::NarrowFormat)},
            {QStringLiteral("height"), barHeight(d.count, peak)},
        });
    }
    return columns;
}
