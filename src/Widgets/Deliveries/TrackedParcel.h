#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

#include "KnownCarrier.h"

// One step of a shipment's history, as the tracking service reported it.
struct TrackedEvent
{
    QString description;
    std::optional<QString> date; // display text
    std::optional<QString> location;

    QJsonObject toJson() const;
    static std::optional<TrackedEvent> fromJson(const QJsonValue &json);

    bool operator==(const TrackedEvent &) const = default;
};

// One shipment followed by the deliveries widget.
struct TrackedParcel
{
    QUuid id = QUuid::createUuid();
    QString number;
    QString title;
    std::optional<KnownCarrier> carrier;
    QDateTime added = QDateTime::currentDateTimeUtc();
    std::optional<QString> status;
    QList<TrackedEvent> events;
    std::optional<QString> expected; // display text
    std::optional<QDateTime> updated;

    QJsonObject toJson() const;
    // Strict; a carrier that names no known carrier fails the parcel.
    static std::optional<TrackedParcel> fromJson(const QJsonValue &json);

    bool operator==(const TrackedParcel &) const = default;
};
