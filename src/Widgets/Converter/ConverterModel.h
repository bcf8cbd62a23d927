#pragma once

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

class CurrencyRates;

// The converter tile's and panel's state. The two currencies live in the user defaults
// ("converterFrom", "converterTo") and are shared by every tile and panel; the rest belongs to
// one panel and starts afresh each time it opens.
class ConverterModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString from READ from WRITE setFrom NOTIFY currenciesChanged)
    Q_PROPERTY(QString to READ to WRITE setTo NOTIFY currenciesChanged)
    Q_PROPERTY(QStringList currencies READ currencies CONSTANT)
    // A panel asks for the new source's rates whenever the source changes; a tile does not.
    Q_PROPERTY(bool followsSource READ followsSource WRITE setFollowsSource NOTIFY followsSourceChanged)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(double amount READ amount NOTIFY amountChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountChanged)
    Q_PROPERTY(int category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(QStringList categoryTitles READ categoryTitles CONSTANT)
    Q_PROPERTY(QStringList unitSymbols READ unitSymbols NOTIFY categoryChanged)
    Q_PROPERTY(int fromUnit READ fromUnit WRITE setFromUnit NOTIFY unitsChanged)
    Q_PROPERTY(int toUnit READ toUnit WRITE setToUnit NOTIFY unitsChanged)
    // "1 EUR = 1.0842 USD", or "Currency & units" with no rate yet.
    Q_PROPERTY(QString rateLine READ rateLine NOTIFY resultsChanged)
    // "108.42 USD", or "Loading rate…".
    Q_PROPERTY(QString currencyResult READ currencyResult NOTIFY resultsChanged)
    Q_PROPERTY(QString convertedUnits READ convertedUnits NOTIFY resultsChanged)

public:
    enum Mode { Currency, Units };
    Q_ENUM(Mode)

    explicit ConverterModel(QObject *parent = nullptr);
    ConverterModel(CurrencyRates &rates, UserDefaults &defaults, QLocale locale, QObject *parent = nullptr);

    static QStringList currencyList();

    QString from() const;
    void setFrom(const QString &code);
    QString to() const;
    void setTo(const QString &code);
    QStringList currencies() const { return currencyList(); }
    bool followsSource() const { return m_followsSource; }
    void setFollowsSource(bool follows);
    int mode() const { return m_mode; }
    void setMode(int mode);
    double amount() const { return m_amount; }
    QString amountText() const;
    int category() const { return m_category; }
    void setCategory(int category);
    QStringList categoryTitles() const;
    QStringList unitSymbols() const;
    int fromUnit() const { return m_fromUnit; }
    void setFromUnit(int index);
    int toUnit() const { return m_toUnit; }
    void setToUnit(int index);

    QString rateLine() const;
    QString currencyResult() const;
    QString convertedUnits() const;

    // Takes the amount from text in the locale's number format; false (amount unchanged) for
    // anything that is not a finite number.
    Q_INVOKABLE bool setAmountText(const QString &text);
    Q_INVOKABLE void swapCurrencies();
    Q_INVOKABLE void swapUnits();
    // Asks for the rates of the current source.
    Q_INVOKABLE void load();

signals:
    void currenciesChanged();
    void followsSourceChanged();
    void modeChanged();
    void amountChanged();
    void categoryChanged();
    void unitsChanged();
    void resultsChanged();

private:
    void currencyChanged();

    CurrencyRates &m_rates;
    Setting<QString> m_from;
    Setting<QString> m_to;
    QLocale m_locale;
    QString m_lastFrom;
    bool m_followsSource = false;
    int m_mode = Currency;
    double m_amount = 1;
    int m_category = 0;
    int m_fromUnit = 0;
    int m_toUnit = 1;
};
