#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <chrono>
#include <functional>
#include <optional>

#include "Widgets/Deliveries/DeliverySourceService.h"
#include "Widgets/Deliveries/TrackedParcel.h"
#include "Widgets/Deliveries/ParcelDelivery.h"
#include "Widgets/Deliveries/SeventeenTrackAnswers.h"

// Follows the user's own tracking numbers through the tracking service: registers new ones,
// asks for the numbers not delivered yet and writes what it learns back into the stored list,
// posting a notification when a parcel becomes delivered, ready for pickup or out for
// delivery. Fetches nothing until start() or a refresh is asked.
class SeventeenTrackService : public DeliverySourceService, public SharedInstance<SeventeenTrackService>
{
    Q_OBJECT

public:
    // Nothing on success, else the text to show.
    using RegisterDone = std::function<void(const std::optional<QString> &error)>;

    static inline const QString account = QStringLiteral("17track");
    static constexpr qint64 forcedWindow = 60;
    static constexpr qint64 periodicWindow = 1500;
    // Numbers per track-information request.
    static constexpr qsizetype chunkSize = 40;
    // The service's code for a number that is registered already.
    static constexpr qint64 alreadyRegistered = -18019901;

    explicit SeventeenTrackService(Options options, QObject *parent = nullptr);

    // The key was stored or removed; refreshes unless the last refresh is under a minute old.
    void keyChanged();
    // Registers a number with the service; the request runs to its end even when the asker goes.
    void registerNumber(const QString &number, RegisterDone done);

    // A status word to the common state; none for words the service may add later.
    static std::optional<ParcelDelivery::State> state(const std::optional<QString> &status)
    {
        return SeventeenTrackAnswers::state(status);
    }
    // "Fri 3 May, 14:05" for a full internet time; else the text's first ten characters.
    static std::optional<QString> shortDate(const std::optional<QString> &text,
                                            const QTimeZone &zone = QTimeZone::systemTimeZone(),
                                            const QLocale &locale = QLocale())
    {
        return SeventeenTrackAnswers::shortDate(text, zone, locale);
    }

private:
    void fetch(quint64 generation, const QString &key, Done done) override;
    void post(const QString &operation, const QStringList &numbers, const QString &key,
              std::function<void(const std::optional<QByteArray> &body)> done);
    void askChunk(quint64 run, QList<QStringList> chunks, const QString &key, Done done);
    void apply(const QByteArray &body);
    void notify(const TrackedParcel &parcel, std::optional<ParcelDelivery::State> old);
};
