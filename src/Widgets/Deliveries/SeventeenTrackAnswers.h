#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include <QLocale>
#include <QTimeZone>

#include "Widgets/Deliveries/ParcelDelivery.h"

// The tracking service's answers to "gettrackinfo" and "register", read strictly from the
// bytes that arrived: a required member missing, or any member of another type anywhere in the
// answer, makes the whole answer unreadable (nothing).
namespace SeventeenTrackAnswers {

struct Event
{
    std::optional<QString> timeIso;
    std::optional<QString> description;
    std::optional<QString> location;
};

// What the client uses of one number's track information.
struct TrackInfo
{
    std::optional<QString> status; // latest_status.status
    std::optional<Event> latestEvent;
    std::optional<QString> estimatedFrom; // time_metrics.estimated_delivery_date.from
    QList<Event> firstProviderEvents;     // tracking.providers[0].events; empty when absent
};

struct TrackResult
{
    QString number;
    std::optional<TrackInfo> trackInfo;
};

struct Rejected
{
    std::optional<QString> number;
    bool hasError = false;
    std::optional<qint64> errorCode;
    std::optional<QString> errorMessage;
};

// The envelope, with the accepted elements of either operation.
template <typename Accepted>
struct Response
{
    std::optional<qint64> code;
    bool hasData = false;
    QList<Accepted> accepted;                  // empty when data or accepted is absent
    std::optional<QList<Rejected>> rejected;   // as sent, when data holds it
};

std::optional<Response<TrackResult>> readTrackInfo(const QByteArray &body);
// Register's accepted elements carry only their number.
std::optional<Response<QString>> readRegister(const QByteArray &body);

// A status word to the common state; none for words the service may add later.
std::optional<ParcelDelivery::State> state(const std::optional<QString> &status);
// "Fri 3 May, 14:05" for a full internet time; else the text's first ten characters.
std::optional<QString> shortDate(const std::optional<QString> &text, const QTimeZone &zone = QTimeZone::systemTimeZone(),
                                 const QLocale &locale = QLocale());
// The first `count` characters as a reader sees them; a character is never cut apart.
QString leadingCharacters(const QString &text, int count);

} // namespace SeventeenTrackAnswers
