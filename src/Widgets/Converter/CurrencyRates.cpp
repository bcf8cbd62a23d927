/*
 * Keeps one table of rates per base currency and fills it on demand. load() first applies the
 * hourly limit, then takes sample data or sends a request, and a usable answer replaces that
 * base's table and emits ratesChanged. rate() only looks into the tables, so a caller sees nothing
 * until a load has succeeded.
 */
#include "Widgets/Converter/CurrencyRates.h"

#include <QPointer>

#include "Support/Endpoints.h"
#include "Support/HttpClient.h"
#include "Support/ReadFailures.h"
#include "Widgets/Converter/ConverterDemo.h"
#include "Widgets/Converter/ExchangeRatesReader.h"

namespace {

Q_LOGGING_CATEGORY(lcConverter, "tamsel.converter")

} // namespace

CurrencyRates::CurrencyRates(QObject *parent)
    : CurrencyRates(Options{}, parent)
{
}

CurrencyRates::CurrencyRates(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
    // A missing clock or address source gets its default here, so load() can call both without a
    // check.
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentDateTimeUtc(); };
    if (!m_options.baseUrl)
        m_options.baseUrl = [] { return Endpoints::base(Endpoints::exchangeRates); };
}

CurrencyRates &CurrencyRates::shared()
{
    // Created on first use without a parent and never deleted, so the reference stays valid until
    // the process ends.
    static CurrencyRates *rates = new CurrencyRates;
    return *rates;
}

bool CurrencyRates::isValidCode(const QString &code)
{
    if (code.size() != 3)
        return false;
    // Compares with plain A to Z, so lower case and accented letters fail as well.
    return std::all_of(code.begin(), code.end(),
                       [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
}

std::optional<double> CurrencyRates::rate(const QString &from, const QString &to) const
{
    if (from == to)
        return 1.0;
    // Only the table of `from` is searched: a held EUR table answers EUR to USD, but USD to EUR
    // needs the USD table.
    const auto base = m_rates.constFind(from);
    if (base == m_rates.cend())
        return std::nullopt;
    const auto r = base->constFind(to);
    if (r == base->cend())
        return std::nullopt;
    return *r;
}

void CurrencyRates::load(const QString &base)
{
    const QDateTime now = m_options.now();
    if (const auto it = m_loadedAt.constFind(base); it != m_loadedAt.cend()) {
        // A time in the future (the clock went back) also counts as recent.
        if (it->secsTo(now) < throttleSeconds)
            return;
    }
    // Noted before the request goes out, so a second call for this base while the answer is
    // pending is held back too.
    m_loadedAt.insert(base, now);

    if (Demo::isOn()) {
        // Sample data never touches the network.
        if (const QHash<QString, double> sample = Demo::exchangeRates(base); !sample.isEmpty()) {
            m_rates.insert(base, sample);
            emit ratesChanged();
        }
        return;
    }

    // The code goes into the address, so nothing but a plain currency code is sent, and only
    // to an address the endpoint rules accept.
    const QUrl root = m_options.baseUrl();
    if (!isValidCode(base) || !Endpoints::isAcceptable(root)) {
        // Nothing was sent, so the time is taken back and doesn't hold up the next call.
        m_loadedAt.remove(base);
        return;
    }
    HttpRequest request;
    request.url = HttpClient::buildUrl(root, QStringLiteral("/v1/latest"), {{QStringLiteral("base"), base}});
    request.deadline = std::chrono::milliseconds(deadlineMs);
    request.maxBodySize = maxAnswerBytes;
    HttpClient &http = m_options.http ? *m_options.http : HttpClient::shared();
    http.send(request, this, [this, base](const HttpResponse &response) {
        // The status is not looked at: the body decides.
        const auto rates = response.answered() ? ExchangeRatesReader::parse(response.body) : std::nullopt;
        if (!ReadFailures::answer(lcConverter(), QStringLiteral("exchange rates"), response, rates.has_value())) {
            // Only the time is forgotten; an older table for this base stays in use.
            m_loadedAt.remove(base);
            return;
        }
        m_rates.insert(base, *rates);
        emit ratesChanged();
    });
}
