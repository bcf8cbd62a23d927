#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The answers of the stock-quote service, read strictly: a required key that is missing, null
// or of another type makes the whole answer unreadable; keys not listed are ignored.
// Pure functions over the body's bytes.
namespace FinnhubAnswers {

struct Quote
{
    double current = 0;               // "c"
    std::optional<double> dayPercent; // "dp"
};

struct Profile
{
    std::optional<QString> name;
    std::optional<QString> currency;
};

struct Match
{
    QString symbol;
    QString description;
    std::optional<QString> type;
};

std::optional<Quote> decodeQuote(const QByteArray &body);
// An empty object is a profile with neither field.
std::optional<Profile> decodeProfile(const QByteArray &body);
// {"result": [...]}; one unreadable match makes the whole answer unreadable.
std::optional<QList<Match>> decodeSearch(const QByteArray &body);

} // namespace FinnhubAnswers
