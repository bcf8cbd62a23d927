#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTimeZone>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "Support/Setting.h"
#include "Widgets/Drinks/DrinkEntries.h"

class QJSEngine;
class QQmlEngine;

// A private log of the drinks the user logs from the bar, kept for 35 days in the user defaults
// ("drinkLog", "drinkWeeklyLimit"). Every count is worked out when it is read, over local
// calendar days; there is no timer.
class DrinkLog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int today READ today NOTIFY changed)
    Q_PROPERTY(int week READ week NOTIFY changed)
    Q_PROPERTY(bool isOverLimit READ isOverLimit NOTIFY changed)
    Q_PROPERTY(int weeklyLimit READ weeklyLimit WRITE setWeeklyLimit NOTIFY changed)
    Q_PROPERTY(int lastKind READ lastKind NOTIFY changed)
    Q_PROPERTY(QStringList kindTitles READ kindTitles CONSTANT)
    Q_PROPERTY(QStringList kindSymbols READ kindSymbols CONSTANT)
    // "2 today"
    Q_PROPERTY(QString todayLine READ todayLine NOTIFY changed)
    // "5 of 7 this week", or "5 this week" without a limit.
    Q_PROPERTY(QString weekLine READ weekLine NOTIFY changed)
    Q_PROPERTY(QString limitLabel READ limitLabel NOTIFY changed)
    Q_PROPERTY(QString plusHelp READ plusHelp NOTIFY changed)
    // Seven {count, weekday, height} maps, oldest day first: the panel's chart.
    Q_PROPERTY(QVariantList chart READ chart NOTIFY changed)

public:
    using Kind = DrinkEntries::Kind;
    using Entry = DrinkEntries::Entry;

    static constexpr qint64 keepSeconds = 35 * 86400;
    static constexpr int defaultLimit = 7;

    struct Options
    {
        UserDefaults *defaults = nullptr; // none: the standard user defaults
        std::function<QDateTime()> now;
        QTimeZone zone = QTimeZone::systemTimeZone();
        QLocale locale;
        std::optional<bool> demo; // none: Demo::isOn()
    };

    explicit DrinkLog(Options options, QObject *parent = nullptr);

    static DrinkLog &shared();
    static DrinkLog *create(QQmlEngine *, QJSEngine *);

    // `kind` is a Kind's number; anything else is ignored.
    Q_INVOKABLE void add(int kind);
    // Removes the newest drink of today; older days are never touched.
    Q_INVOKABLE void removeLast();

    const QList<Entry> &entries() const { return m_entries; }
    int today() const;
    int week() const;
    bool isOverLimit() const;
    int weeklyLimit() const { return m_weeklyLimit.get(); }
    void setWeeklyLimit(int limit);
    int lastKind() const { return int(m_lastKind); }

    struct Day
    {
        QDate day;
        int count = 0;
    };
    QList<Day> lastSevenDays() const;

    static QString kindTitle(Kind kind);
    static QString kindSymbol(Kind kind);
    QStringList kindTitles() const;
    QStringList kindSymbols() const;
    QString todayLine() const;
    QString weekLine() const;
    QString limitLabel() const;
    QString plusHelp() const;
    QVariantList chart() const;

    // Height of a chart bar: 4 points for an empty day, 54 for the busiest.
    static double barHeight(int count, int peak);

    static QString unreadableKey();

signals:
    void changed();

private:
    QDateTime now() const;
    QDate localDate(const QDateTime &at) const;
    void load();
    void save();

    // What cannot be read is kept aside before the next save replaces it; an entry without a
    // date is left out rather than costing the whole log.
    struct LogCodec
    {
        static std::optional<QList<Entry>> read(UserDefaults &d, const QString &key);
        static QVariant write(const QList<Entry> &entries);
    };

    Options m_options;
    bool m_demo = false;
    QList<Entry> m_entries;
    // None in the sample mode: the log is neither read nor written there.
    std::optional<Setting<QList<Entry>, LogCodec>> m_storedLog;
    Setting<int> m_weeklyLimit;
    Kind m_lastKind = Kind::beer;
};
