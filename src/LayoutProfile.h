#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// One named layout of the bar. Kinds, placement and style stay texts until the profile is
// applied, so a profile written by a newer version (or edited by hand) still loads.
struct LayoutProfile
{
    QUuid id;
    QString name;
    QStringList widgetOrder;
    QStringList enabled;
    QString placement;
    QString style;
    double scale = 1.0;
    std::optional<double> verticalWidth;
    std::optional<QList<double>> freeformSize;
    std::optional<QList<double>> freeAnchor;

    // A fresh profile with a random id, empty kind lists and the default bar.
    static LayoutProfile make(const QString &name);

    // Empty optionals are left out.
    QJsonObject toJson() const;
    // Strict: every non-optional key present with the right type.
    static std::optional<LayoutProfile> fromJson(const QJsonValue &json);

    friend bool operator==(const LayoutProfile &, const LayoutProfile &) = default;
};
