/*
 * Holds what the converter shows and computes its texts on request from the current amount,
 * currencies and units. Changes to either stored currency arrive in currencyChanged(), which
 * refreshes the results and, for a model that follows its source, asks CurrencyRates for a new
 * table. When that table arrives, ratesChanged is passed on as resultsChanged, so the texts are
 * read again. Unit conversion needs no loading and goes straight to UnitCatalogue.
 */
#include "Widgets/Converter/ConverterModel.h"

#include <cmath>

#include "Platform/UserDefaults.h"
#include "Widgets/Converter/CurrencyRates.h"
#include "Widgets/Converter/UnitCatalogue.h"

namespace {

const QString kFrom = QStringLiteral("converterFrom");
const QString kTo = QStringLiteral("converterTo");

UnitCatalogue::Category categoryAt(int index)
{
    const QList<UnitCatalogue::Category> all = UnitCatalogue::categories();
    // An index outside the list falls back to length instead of failing.
    return all.value(index, UnitCatalogue::Category::length);
}

} // namespace

ConverterModel::ConverterModel(QObject *parent)
    : ConverterModel(CurrencyRates::shared(), UserDefaults::standard(), QLocale(), parent)
{
}

ConverterModel::ConverterModel(CurrencyRates &rates, UserDefaults &defaults, QLocale locale, QObject *parent)
    : QObject(parent)
    , m_rates(rates)
    , m_from(this, &ConverterModel::currencyChanged, defaults, kFrom, QStringLiteral("EUR"))
    , m_to(this, &ConverterModel::currencyChanged, defaults, kTo, QStringLiteral("USD"))
    , m_locale(std::move(locale))
{
    // Must hold the stored source from the start; if it were empty, the first change of the target
    // alone would look like a new source and could start a load.
    m_lastFrom = from();
    connect(&m_rates, &CurrencyRates::ratesChanged, this, &ConverterModel::resultsChanged);
}

QStringList ConverterModel::currencyList()
{
    return {QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("GBP"), QStringLiteral("CHF"),
            QStringLiteral("JPY"), QStringLiteral("CNY"), QStringLiteral("CAD"), QStringLiteral("AUD"),
            QStringLiteral("SEK"), QStringLiteral("NOK"), QStringLiteral("DKK"), QStringLiteral("PLN"),
            QStringLiteral("CZK"), QStringLiteral("HUF"), QStringLiteral("BRL"), QStringLiteral("INR"),
            QStringLiteral("MXN"), QStringLiteral("TRY"), QStringLiteral("ZAR"), QStringLiteral("HKD"),
            QStringLiteral("SGD"), QStringLiteral("KRW")};
}

QString ConverterModel::from() const
{
    return m_from.get();
}

QString ConverterModel::to() const
{
    return m_to.get();
}

void ConverterModel::setFrom(const QString &code)
{
    m_from.set(code);
}

void ConverterModel::setTo(const QString &code)
{
    m_to.set(code);
}

void ConverterModel::currencyChanged()
{
    emit currenciesChanged();
    // The results are announced before any load, so the texts follow the new pair at once, with
    // the loading text if no rate is held.
    emit resultsChanged();
    const QString source = from();
    // Both settings report here, so the comparison tells a new source from a new target; a new
    // target needs no request, because the source's table is looked up by target.
    if (source != m_lastFrom) {
        m_lastFrom = source;
        if (m_followsSource)
            load();
    }
}

void ConverterModel::swapCurrencies()
{
    // Both codes are read before either is set, since the first set overwrites the target. EUR/USD
    // passes through EUR/EUR and ends as USD/EUR.
    const QString oldFrom = from();
    const QString oldTo = to();
    // Both currencies are set before the new source's rates are asked for.
    m_to.set(oldFrom);
    m_from.set(oldTo);
}

void ConverterModel::setFollowsSource(bool follows)
{
    if (follows == m_followsSource)
        return;
    // Turning this on does not load by itself; it takes effect at the next change of source or
    // with a call to load().
    m_followsSource = follows;
    emit followsSourceChanged();
}

void ConverterModel::load()
{
    m_rates.load(from());
}

void ConverterModel::setMode(int mode)
{
    if (mode == m_mode || (mode != Currency && mode != Units))
        return;
    m_mode = mode;
    emit modeChanged();
}

QString ConverterModel::amountText() const
{
    return m_locale.toString(m_amount, 'g', QLocale::FloatingPointShortest);
}

bool ConverterModel::setAmountText(const QString &text)
{
    bool ok = false;
    const double value = m_locale.toDouble(text.trimmed(), &ok);
    // Infinity and NaN are refused too. A NaN differs even from itself, so the comparison below
    // would report a change each time.
    if (!ok || !std::isfinite(value))
        return false;
    if (value != m_amount) {
        m_amount = value;
        emit amountChanged();
        emit resultsChanged();
    }
    return true;
}

void ConverterModel::setCategory(int category)
{
    if (category == m_category || category < 0 || category >= UnitCatalogue::categories().size())
        return;
    m_category = category;
    // Unit indexes are positions in the category's own list, so old ones can't be kept: index 7 is
    // valid for length but not for weight, which has five units. Every category has at least two
    // units, so 0 and 1 fit. All three fields are set before the first signal, so no handler sees
    // a mixed state.
    m_fromUnit = 0;
    m_toUnit = 1;
    emit categoryChanged();
    emit unitsChanged();
    emit resultsChanged();
}

QStringList ConverterModel::categoryTitles() const
{
    QStringList titles;
    for (UnitCatalogue::Category c : UnitCatalogue::categories())
        titles.append(UnitCatalogue::title(c));
    return titles;
}

QStringList ConverterModel::unitSymbols() const
{
    QStringList symbols;
    for (const UnitCatalogue::Unit &u : UnitCatalogue::units(categoryAt(m_category)))
        symbols.append(QString::fromUtf8(u.symbol));
    return symbols;
}

void ConverterModel::setFromUnit(int index)
{
    if (index == m_fromUnit)
        return;
    // The index is stored unchecked; convertedUnits() gives an empty text while it lies outside
    // the list.
    m_fromUnit = index;
    emit unitsChanged();
    emit resultsChanged();
}

void ConverterModel::setToUnit(int index)
{
    if (index == m_toUnit)
        return;
    m_toUnit = index;
    emit unitsChanged();
    emit resultsChanged();
}

void ConverterModel::swapUnits()
{
    // The amount stays as it is: 1 m shown as 0.001 km becomes 1 km shown as 1000 m.
    std::swap(m_fromUnit, m_toUnit);
    emit unitsChanged();
    emit resultsChanged();
}

QString ConverterModel::rateLine() const
{
    const auto r = m_rates.rate(from(), to());
    if (!r)
        return tr("Currency & units");
    return tr("1 %1 = %2 %3").arg(from(), m_locale.toString(*r, 'f', 4), to());
}

QString ConverterModel::currencyResult() const
{
    const auto r = m_rates.rate(from(), to());
    if (!r)
        return tr("Loading rate…");
    // The product uses the full rate; rounding to two decimals happens only in the text, so it can
    // differ slightly from multiplying by the four decimals of rateLine().
    return m_locale.toString(m_amount * *r, 'f', 2) + QLatin1Char(' ') + to();
}

QString ConverterModel::convertedUnits() const
{
    return UnitCatalogue::convertedUnits(categoryAt(m_category), m_amount, m_fromUnit, m_toUnit, m_locale);
}
