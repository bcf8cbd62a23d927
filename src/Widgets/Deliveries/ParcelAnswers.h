#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

#include "Widgets/Deliveries/ParcelDelivery.h"

// The Parcel service's answers, read strictly from the bytes that arrived: a required member
// missing or of another type makes the whole answer unreadable (nothing).
namespace ParcelAnswers {

// One supported carrier.
struct Carrier
{
    QString name;
    std::optional<qint64> extraRequired; // 1: the carrier needs a postcode

    bool operator==(const Carrier &) const = default;
};

struct List
{
    bool success = false;
    std::optional<QString> errorMessage;
    std::optional<QList<ParcelDelivery>> deliveries;
};

struct Add
{
    bool success = false;
    std::optional<QString> errorMessage;
};

std::optional<List> readList(const QByteArray &body);
std::optional<Add> readAdd(const QByteArray &body);
// An object from carrier code to carrier.
std::optional<QHash<QString, Carrier>> readCarriers(const QByteArray &body);

} // namespace ParcelAnswers
