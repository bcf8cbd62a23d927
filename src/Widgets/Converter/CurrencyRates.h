#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class HttpClient;

// The latest exchange rates per base currency, loaded on demand from the exchange-rate service
// and kept for the run. A base is asked for at most once an hour while its answers succeed; a
// failed request forgets its time, so the next load tries again at once. Failures are silent.
class CurrencyRates : public QObject
{
    Q_OBJECT
public:
    using Rates = QHash<QString, QHash<QString, double>>;

    struct Options
    {
        HttpClient *http = nullptr; // none: the shared client
        std::function<QDateTime()> now;
        std::function<QUrl()> baseUrl; // none: the "exchangeRates" endpoint
    };

    static constexpr qint64 throttleSeconds = 3600;
    static constexpr int deadlineMs = 30000;
    static constexpr qint64 maxAnswerBytes = 1024 * 1024;

    explicit CurrencyRates(QObject *parent = nullptr);
    explicit CurrencyRates(Options options, QObject *parent = nullptr);

    static CurrencyRates &shared();

    // 1 for equal codes; otherwise the held rate, or nothing. Never starts a request.
    std::optional<double> rate(const QString &from, const QString &to) const;
    // Asks for the rates of `base` unless a request for it started less than an hour ago.
    void load(const QString &base);

    const Rates &rates() const { return m_rates; }
    bool hasRequestTime(const QString &base) const { return m_loadedAt.contains(base); }

    // Only three capital letters are ever sent as a base.
    static bool isValidCode(const QString &code);

signals:
    void ratesChanged();

private:
    Options m_options;
    Rates m_rates;
    QHash<QString, QDateTime> m_loadedAt;
};
