#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

// One delivery of the user's Parcel account, as the Parcel service lists it. Its State is the
// one state vocabulary of every delivery source.
struct ParcelDelivery
{
    Q_DECLARE_TR_FUNCTIONS(ParcelDelivery)

public:
    enum class State : qint64 {
        delivered = 0,
        frozen = 1,
        inTransit = 2,
        readyForPickup = 3,
        outForDelivery = 4,
        notFound = 5,
        failedAttempt = 6,
        exception = 7,
        infoReceived = 8,
    };

    struct Event
    {
        QString event;
        std::optional<QString> date; // shown as it comes
        std::optional<QString> location;

        static std::optional<Event> fromJson(const QJsonValue &json);
        bool operator==(const Event &) const = default;
    };

    QString carrierCode;
    QString description; // the user's label, may be empty
    qint64 statusCode = 0;
    QString trackingNumber;
    std::optional<QString> dateExpected;
    std::optional<double> timestampExpected; // seconds since 1970 UTC
    QList<Event> events;

    // Strict: a required member missing, null or of another type fails the delivery.
    static std::optional<ParcelDelivery> fromJson(const QJsonValue &json);

    // "dhl|12345": the row identity, and the key of remembered states and notifications.
    QString id() const { return carrierCode + QLatin1Char('|') + trackingNumber; }

    // The state for a raw code: none outside 0...8.
    static std::optional<State> state(qint64 raw);
    // The state a row shows; codes without a state count as in transit.
    State effectiveState() const { return state(statusCode).value_or(State::inTransit); }
    static QString title(State state);

    // "In transit · expected Fri 3 May", judged on `now`'s date in `zone`.
    QString summary(const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone(),
                    const QLocale &locale = QLocale()) const;
    std::optional<QString> expectedText(const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone(),
                                        const QLocale &locale = QLocale()) const;

    bool operator==(const ParcelDelivery &) const = default;
};
