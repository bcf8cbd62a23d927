#include "Support/Demo.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QTimeZone>

#include <algorithm>

#include "SettingEnums.h"

namespace {

struct Colors
{
    static QColor blue() { return SettingEnums::color(AccentChoice::blue); }
    static QColor purple() { return SettingEnums::color(AccentChoice::purple); }
    static QColor pink() { return SettingEnums::color(AccentChoice::pink); }
    static QColor orange() { return SettingEnums::color(AccentChoice::orange); }
    static QColor green() { return SettingEnums::color(AccentChoice::green); }
    static QColor teal() { return QColor(0x30, 0xB0, 0xC7); }
    static QColor indigo() { return QColor(0x58, 0x56, 0xD6); }
    static QColor red() { return QColor(0xFF, 0x3B, 0x30); }
};

// Not named tr: lupdate skips marked texts inside a call of that name.
QString translated(const char *text)
{
    return QCoreApplication::translate("Demo", text);
}

const QDateTime &firstUse()
{
    static const QDateTime at = QDateTime::currentDateTime();
    return at;
}

} // namespace

namespace Demo {

bool isOn()
{
    static const bool on = isOnIn(QProcessEnvironment::systemEnvironment());
    return on;
}

bool isOnIn(const QProcessEnvironment &environment)
{
    return environment.contains(QStringLiteral("TAMSEL_DEMO"));
}

std::optional<QDateTime> birthday()
{
    static const std::optional<QDateTime> date = []() -> std::optional<QDateTime> {
        // Both components applied in one step, as a calendar adds them.
        const QDateTime d = firstUse().addMonths(-(32 * 12 + 4));
        return d.isValid() ? std::optional(d) : std::nullopt;
    }();
    return date;
}

const QList<DeviceReading> &devices()
{
    static const QList<DeviceReading> list = [] {
        const QDateTime at = firstUse();
        return QList<DeviceReading>{
            {QStringLiteral("iPhone"), 34, false, at},
            {QStringLiteral("Apple Watch"), 58, false, at},
            {QStringLiteral("AirPods Pro"), 82, false, at},
            {QStringLiteral("Magic Mouse"), 100, true, at},
        };
    }();
    return list;
}

QUrl meetingLink()
{
    return QUrl(QStringLiteral("https://zoom.us/j/123456789"));
}

QHash<QString, double> exchangeRates(const QString &base)
{
    // Euro reference rates of an ordinary day; other bases are crossed through the euro.
    static const QHash<QString, double> perEuro = {
        {QStringLiteral("EUR"), 1.0},     {QStringLiteral("USD"), 1.0842},  {QStringLiteral("GBP"), 0.8551},
        {QStringLiteral("CHF"), 0.9423},  {QStringLiteral("JPY"), 162.35}, {QStringLiteral("CNY"), 7.8012},
        {QStringLiteral("CAD"), 1.4705},  {QStringLiteral("AUD"), 1.6512}, {QStringLiteral("SEK"), 11.283},
        {QStringLiteral("NOK"), 11.502},  {QStringLiteral("DKK"), 7.4587}, {QStringLiteral("PLN"), 4.3115},
        {QStringLiteral("CZK"), 25.214},  {QStringLiteral("HUF"), 392.45}, {QStringLiteral("BRL"), 5.3921},
        {QStringLiteral("INR"), 89.915},  {QStringLiteral("MXN"), 18.471}, {QStringLiteral("TRY"), 34.852},
        {QStringLiteral("ZAR"), 20.187},  {QStringLiteral("HKD"), 8.4731}, {QStringLiteral("SGD"), 1.4563},
        {QStringLiteral("KRW"), 1443.2},
    };
    const double baseRate = perEuro.value(base);
    if (baseRate <= 0)
        return {};
    QHash<QString, double> rates;
    for (auto it = perEuro.begin(); it != perEuro.end(); ++it) {
        if (it.key() != base)
            rates.insert(it.key(), it.value() / baseRate);
    }
    return rates;
}

QList<Event> events(const QDateTime &now)
{
    const QDateTime today = now.date().startOfDay(now.timeZone());
    QDateTime soon = now.addSecs(2100);
    const QTime t = soon.time();
    soon.setTime(QTime(t.hour(), t.minute(), 0));
    if (!soon.isValid())
        soon = now;

    struct Entry
    {
        QString title;
        QDateTime start;
        int duration;
        QColor color;
        QString location;
        QUrl url;
    };
    const QList<Entry> entries = {
        {translated(QT_TRANSLATE_NOOP("Demo", "Team standup")), today.addSecs(34200), 1800, Colors::blue(), {}, {}},
        {translated(QT_TRANSLATE_NOOP("Demo", "Client call")), today.addSecs(41400), 3600, Colors::purple(), {}, {}},
        {QStringLiteral("Design review"), soon, 2700, Colors::orange(), {}, meetingLink()},
        {translated(QT_TRANSLATE_NOOP("Demo", "Gym")), soon.addSecs(9000), 3600, Colors::green(),
         QStringLiteral("5 Main Street"), {}},
        {translated(QT_TRANSLATE_NOOP("Demo", "Dinner with friends")), today.addSecs(73800), 7200, Colors::pink(),
         QStringLiteral("12 Park Road"), {}},
        {translated(QT_TRANSLATE_NOOP("Demo", "Dentist")), today.addSecs(122400), 3600, Colors::teal(), {}, {}},
        {translated(QT_TRANSLATE_NOOP("Demo", "Flight to Rome")), today.addSecs(205200), 14400, Colors::indigo(),
         translated(QT_TRANSLATE_NOOP("Demo", "Linate Airport")), {}},
        {translated(QT_TRANSLATE_NOOP("Demo", "Product launch")), today.addSecs(381600), 7200, Colors::red(), {}, {}},
    };

    QList<Event> result;
    result.reserve(entries.size());
    for (const Entry &e : entries)
        result.append({e.title, e.start, e.start.addSecs(e.duration), e.color, e.location, e.url,
                       QStringLiteral("Demo")});
    std::stable_sort(result.begin(), result.end(),
                     [](const Event &a, const Event &b) { return a.start < b.start; });
    return result;
}

QList<Reminder> reminders()
{
    QList<Reminder> result;
    for (const char *title : {QT_TRANSLATE_NOOP("Demo", "Send the invoice"),
                              QT_TRANSLATE_NOOP("Demo", "Call the bank"),
                              QT_TRANSLATE_NOOP("Demo", "Buy flowers"),
                              QT_TRANSLATE_NOOP("Demo", "Renew passport")})
        result.append({translated(title), Colors::orange()});
    return result;
}

} // namespace Demo
