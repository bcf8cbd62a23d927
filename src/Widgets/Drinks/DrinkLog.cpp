/*
 * Keeps the logged drinks in m_entries and works out the counts, texts and chart from them on
 * demand. The constructor settles the clock, opens the stored log outside the sample mode and then
 * loads. add and removeLast change m_entries, call save and only then emit changed, so listeners
 * read the finished state. save prunes old entries and writes through LogCodec, but does nothing
 * when m_storedLog is empty. m_lastKind lives only in memory and starts as beer.
 */
#include "Widgets/Drinks/DrinkLog.h"

#include <QJSEngine>

#include "Platform/UserDefaults.h"
#include "Support/Demo.h"
#include "Support/RecordSetting.h"

namespace {

UserDefaults &store(const DrinkLog::Options &options)
{
    return options.defaults ? *options.defaults : UserDefaults::standard();
}

const QString kLog = QStringLiteral("drinkLog");
const QString kLimit = QStringLiteral("drinkWeeklyLimit");

} // namespace

// Members are initialised in declaration order, m_options first, so the later ones read m_options
// and not the moved-from parameter.
DrinkLog::DrinkLog(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_demo(m_options.demo ? *m_options.demo : Demo::isOn())
    , m_weeklyLimit(this, &DrinkLog::changed, store(m_options), kLimit, defaultLimit)
{
    // Must precede load, which calls now() for the sample entries.
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentDateTimeUtc(); };
    if (!m_demo)
        m_storedLog.emplace(this, store(m_options), kLog);
    load();
}

DrinkLog &DrinkLog::shared()
{
    // Created on the first call and never deleted, so no destructor runs at exit.
    static DrinkLog *log = new DrinkLog(Options{});
    return *log;
}

DrinkLog *DrinkLog::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would own the singleton and delete an object that C++ still
    // refers to.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

std::optional<QList<DrinkLog::Entry>> DrinkLog::LogCodec::read(UserDefaults &d, const QString &key)
{
    // A missing key gives none, whereas an unreadable value gives an empty list after being set
    // aside.
    if (!d.contains(key))
        return std::nullopt;
    const auto data = d.data(key);
    const DrinkEntries::Decoded decoded = data ? DrinkEntries::decode(*data) : DrinkEntries::Decoded{{}, true};
    if (decoded.dropped)
        keepUnreadableSetting(d, key);
    return decoded.entries;
}

QVariant DrinkLog::LogCodec::write(const QList<Entry> &entries)
{
    QList<Entry> dated = entries;
    // encode would refuse the whole list for a single invalid date, and the fallback would then
    // store an empty log.
    dated.removeIf([](const Entry &entry) { return !entry.date.isValid(); });
    return DrinkEntries::encode(dated).value_or(QByteArray());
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
    return kLog + QLatin1String(unreadableSettingSuffix);
}

void DrinkLog::load()
{
    if (m_demo) {
        const QDateTime at = now();
        // Times are relative to the clock: at noon this gives 1 today and 4 this week, but at
        // 00:10 the last drink falls on the day before.
        m_entries = {{at.addSecs(-72 * 3600), Kind::beer},
                     {at.addSecs(-48 * 3600), Kind::wine},
                     {at.addSecs(-47 * 3600), Kind::wine},
                     {at.addSecs(-30 * 60), Kind::beer}};
        return;
    }
    m_entries = m_storedLog->get();
}

void DrinkLog::save()
{
    if (!m_storedLog)
        return;
    // Pruning happens only here, so older entries stay in memory until the next add or removal.
    // One exactly 35 days old is kept.
    const QDateTime cutoff = now().addSecs(-keepSeconds);
    m_entries.removeIf([&](const Entry &entry) { return entry.date < cutoff; });
    m_storedLog->set(m_entries);
}

void DrinkLog::add(int kind)
{
    // The number later indexes the tables of names and symbols, so -1 or 4 must stop here.
    if (kind < 0 || kind >= DrinkEntries::kindCount)
        return;
    m_lastKind = Kind(kind);
    m_entries.append({now(), m_lastKind});
    save();
    emit changed();
}

void DrinkLog::removeLast()
{
    // The search runs backwards in logging order, not by time. Without a drink today, nothing is
    // saved or signalled.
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
    // Today and the six days before it: on the 10th, the window opens at the start of the 4th.
    // startOfDay also copes with a clock change that skips midnight.
    QDateTime start = localDate(at).addDays(-6).startOfDay(m_options.zone);
    if (!start.isValid())
        start = at;
    // Drinks dated after now (the clock went back) count as well.
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [&](const Entry &e) { return e.date >= start; }));
}

bool DrinkLog::isOverLimit() const
{
    // A limit of 0 or less means none, and reaching the limit is not over it: with 7, the eighth
    // drink is the first to count as over.
    return m_weeklyLimit.get() > 0 && week() > m_weeklyLimit.get();
}

void DrinkLog::setWeeklyLimit(int limit)
{
    // Stored in the sample mode too: only the log itself stays untouched there.
    m_weeklyLimit.set(limit);
}

QList<DrinkLog::Day> DrinkLog::lastSevenDays() const
{
    const QDate today = localDate(now());
    QList<Day> days;
    // Counts down so that the oldest day comes first. A drink dated after today belongs to none of
    // these days, though week includes it.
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
    // Reached only for a number outside Kind.
    return {};
}

QString DrinkLog::kindSymbol(Kind kind)
{
    // In Kind's order, and indexed without a range check.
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
    //: %1 is a number of drinks.
    return tr("%1 today").arg(today());
}

QString DrinkLog::weekLine() const
{
    if (m_weeklyLimit.get() > 0)
        //: %1 is the number of drinks this week, %2 the weekly limit.
        return tr("%1 of %2 this week").arg(week()).arg(m_weeklyLimit.get());
    //: %1 is a number of drinks.
    return tr("%1 this week").arg(week());
}

QString DrinkLog::limitLabel() const
{
    // Zero is the stored form of "no limit".
    if (m_weeklyLimit.get() == 0)
        return tr("Weekly limit: none");
    //: %1 is a number of drinks.
    return tr("Weekly limit: %1").arg(m_weeklyLimit.get());
}

QString DrinkLog::plusHelp() const
{
    //: %1 is a kind of drink, such as “Beer”.
    return tr("Log a drink (%1)").arg(kindTitle(m_lastKind));
}

double DrinkLog::barHeight(int count, int peak)
{
    // With count 2 and peak 4 this gives 2 * 50 / 4 + 4 = 29. The lower bound of 1 prevents a
    // division by zero.
    return double(count) * 50.0 / double(std::max(peak, 1)) + 4.0;
}

QVariantList DrinkLog::chart() const
{
    const QList<Day> days = lastSevenDays();
    // Starts at 1, so seven empty days all get the minimum height of 4.
    int peak = 1;
    for (const Day &d : days)
        peak = std::max(peak, d.count);
    QVariantList columns;
    for (const Day &d : days) {
        // QDate and QLocale both number the weekdays from Monday as 1, so the value passes
        // straight through.
        columns.append(QVariantMap{
            {QStringLiteral("count"), d.count},
            {QStringLiteral("weekday"), m_options.locale.standaloneDayName(d.day.dayOfWeek(), QLocale::NarrowFormat)},
            {QStringLiteral("height"), barHeight(d.count, peak)},
        });
    }
    return columns;
}
