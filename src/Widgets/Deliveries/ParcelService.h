#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

#include "Widgets/Deliveries/DeliverySourceService.h"
#include "Widgets/Deliveries/ParcelAnswers.h"
#include "Widgets/Deliveries/ParcelDelivery.h"

// The deliveries of the user's Parcel account, its supported carriers, and adding a delivery
// to it, with the user's own key. Posts a notification when a delivery becomes delivered,
// ready for pickup or out for delivery. Fetches nothing until start() or a refresh is asked.
class ParcelService : public DeliverySourceService, public SharedInstance<ParcelService>
{
    Q_OBJECT

public:
    using Carrier = ParcelAnswers::Carrier;
    // Nothing on success, else the text to show.
    using AddDone = std::function<void(const std::optional<QString> &error)>;

    static inline const QString account = QStringLiteral("parcel");
    // Throttle windows, in seconds since the last list request started.
    static constexpr qint64 forcedWindow = 120;
    static constexpr qint64 periodicWindow = 540;
    // A successful add moves the last request back by this much.
    static constexpr qint64 addSetBack = 480;

    explicit ParcelService(Options options, QObject *parent = nullptr);

    QList<ParcelDelivery> deliveries() const { return m_deliveries; }
    QString status() const { return m_status; }
    QHash<QString, Carrier> carriers() const { return m_carriers; }
    // When the service last accepted a list; what the panel calls "updated".
    std::optional<QDateTime> lastUpdate() const { return m_lastUpdate; }

    // The key was stored or removed: answers to requests made with the old key are dropped.
    void keyChanged();
    // Loads the supported carriers once per process.
    void loadCarriers(Done done = {});
    // The supported carrier's name, or the code in upper case.
    QString carrierName(const QString &code) const;
    // Adds a delivery to the account; the request runs to its end even when the asker goes.
    void addDelivery(const QString &number, const QString &carrier, const QString &description,
                     const QString &postcode, AddDone done);

    // The language code the add request carries: the locale's, "en" for the C locale.
    static QString languageCode(const QLocale &locale = QLocale());

signals:
    void deliveriesChanged();
    void statusChanged();
    void carriersChanged();
    void lastUpdateChanged();

private:
    void fetch(quint64 generation, const QString &key, Done done) override;
    void keyRemoved() override;
    void setStatus(const QString &value);
    void setDeliveries(const QList<ParcelDelivery> &value);
    void fetchList(quint64 generation, const QString &key, Done done);
    void applyList(const QByteArray *body);
    void notifyChanges(const QList<ParcelDelivery> &list);

    QList<ParcelDelivery> m_deliveries;
    QString m_status;
    QHash<QString, Carrier> m_carriers;
    std::optional<QDateTime> m_lastUpdate;
    QHash<QString, ParcelDelivery::State> m_knownStates;
    QList<Done> m_carrierWaiters;
};
