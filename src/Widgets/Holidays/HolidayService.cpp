#include "Widgets/Holidays/HolidayService.h"

#include <QJSEngine>

#include <unicode/locid.h>

#include "Support/Demo.h"
#include "Support/DateFormats.h"
#include "Support/Endpoints.h"
#include "Support/HttpClient.h"
#include "Support/ReadFailures.h"

namespace {

Q_LOGGING_CATEGORY(lcHolidays, "tamsel.holidays")

} // namespace

HolidayService::HolidayService(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_status(tr("Loading…"))
{
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentDateTimeUtc(); };
    if (!m_options.baseUrl)
        m_options.baseUrl = [] { return Endpoints::base(Endpoints::publicHolidays); };
}

QString HolidayService::regionCode(const QLocale &locale)
{
    if (locale.territory() == QLocale::AnyTerritory)
        return QStringLiteral("US");
    const QString code = QLocale::territoryToCode(locale.territory());
    return code.isEmpty() ? QStringLiteral("US") : code;
}

QString HolidayService::regionName(const QString &code, const QLocale &locale)
{
    icu::UnicodeString name;
    icu::Locale("", code.toLatin1().constData()).getDisplayCountry(DateFormats::icuLocale(locale), name);
    const QString text = DateFormats::fromIcu(name);
    return text.isEmpty() ? code : text;
}

QString HolidayService::regionCode() const
{
    return regionCode(m_options.locale);
}

QString HolidayService::regionName() const
{
    return regionName(regionCode(), m_options.textLocale);
}

QUrl HolidayService::requestUrl() const
{
    const QUrl base = m_options.baseUrl();
    if (!Endpoints::isAcceptable(base))
        return {};
    // The region is one path segment, whatever the locale holds.
    return HttpClient::buildUrl(base, QStringLiteral("/api/v3/NextPublicHolidays/")
                                          + QString::fromLatin1(HttpClient::encodePathSegment(regionCode())));
}

void HolidayService::refresh()
{
    const QDateTime now = m_options.now();
    if (Demo::isOn() && !Endpoints::isOverridden(Endpoints::publicHolidays)) {
        // Sample mode asks nobody unless the service is pointed elsewhere (the benchmarks'
        // recorded answers): the next Christmas, Boxing Day and New Year's Day.
        struct Sample { int month; int day; const char *name; };
        const Sample samples[] = {{12, 25, "Christmas Day"}, {12, 26, "Boxing Day"}, {1, 1, "New Year's Day"}};
        const QDate from = today();
        QList<HolidayAnswer::Holiday> list;
        for (const Sample &sample : samples) {
            QDate date(from.year(), sample.month, sample.day);
            if (date < from)
                date = date.addYears(1);
            const QString name = QString::fromLatin1(sample.name);
            list.append({date.toString(QStringLiteral("yyyy-MM-dd")), name, name, true});
        }
        std::sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.date < b.date; });
        m_holidays = list;
        m_lastFetch = now;
        emit changed();
        return;
    }
    if (m_lastFetch && m_lastFetch->secsTo(now) < throttleSeconds && !m_holidays.isEmpty())
        return;
    const QUrl url = requestUrl();
    if (!url.isValid() || url.isEmpty())
        return;
    HttpRequest request;
    request.url = url;
    request.deadline = std::chrono::milliseconds(deadlineMs);
    request.maxBodySize = maxAnswerBytes;
    HttpClient &http = m_options.http ? *m_options.http : HttpClient::shared();
    // Refreshes overlap freely; the answer that comes last is what stays.
    http.send(request, this, [this](const HttpResponse &response) {
        // An error page is a failed download, whatever it holds.
        const auto answer = response.ok() ? HolidayAnswer::parse(response.body) : std::nullopt;
        if (!ReadFailures::answer(lcHolidays(), QStringLiteral("holidays"), response, answer.has_value())) {
            failed();
            emit answered();
            return;
        }
        m_holidays = HolidayAnswer::keep(*answer);
        m_lastFetch = m_options.now();
        if (m_holidays.isEmpty()) {
            //: %1 is a country's name.
            m_status = tr("No holidays listed: %1").arg(regionName());
        }
        emit changed();
        emit answered();
    });
}

void HolidayService::failed()
{
    if (!m_holidays.isEmpty())
        return;
    m_status = tr("Offline");
    emit changed();
}

QDate HolidayService::today() const
{
    return m_options.now().toTimeZone(m_options.zone).date();
}

bool HolidayService::hasNext() const
{
    return !m_holidays.isEmpty() && HolidayAnswer::day(m_holidays.first().date).has_value();
}

QString HolidayService::nextName() const
{
    return hasNext() ? m_holidays.first().localName : QString();
}

QString HolidayService::nextWhen() const
{
    if (!hasNext())
        return {};
    return when(*HolidayAnswer::day(m_holidays.first().date), today(), m_options.textLocale);
}

QVariantList HolidayService::rows() const
{
    QVariantList rows;
    const QDate now = today();
    for (const Holiday &h : m_holidays.mid(0, panelRows)) {
        const auto day = HolidayAnswer::day(h.date);
        rows.append(QVariantMap{
            {QStringLiteral("id"), h.id()},
            {QStringLiteral("localName"), h.localName},
            {QStringLiteral("name"), h.name == h.localName ? QString() : h.name},
            {QStringLiteral("when"), day ? when(*day, now, m_options.textLocale) : QString()},
        });
    }
    return rows;
}

QString HolidayService::when(const QDate &day, const QDate &today, const QLocale &locale)
{
    const qint64 days = today.daysTo(day);
    if (days <= 0)
        return tr("Today");
    if (days == 1)
        return tr("Tomorrow");
    //: %1 is the holiday's date, such as “Mon 6 May”; %n the days until it.
    return tr("In %n days · %1", nullptr, int(days))
        .arg(DateFormats::withSkeleton("EEEdMMM", day.startOfDay(), locale));
}
