/*
 * Offers the delivery sources as a list for QML and puts the picked one into effect. The
 * preferences hold the choice and this model keeps no copy: the list is built from them on each
 * read, and their change signal tells the view to read again. Picking stores the source first,
 * then starts the matching service, then signals that the choice is made.
 */
#include "Widgets/Deliveries/SourceChooserModel.h"

#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"

SourceChooserModel::SourceChooserModel(QObject *parent)
    : SourceChooserModel(DeliveriesPrefs::shared(), ParcelService::shared(), SeventeenTrackService::shared(), parent)
{
}

SourceChooserModel::SourceChooserModel(DeliveriesPrefs &prefs, ParcelService &parcel, SeventeenTrackService &tracker,
                                       QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_parcel(parcel)
    , m_tracker(tracker)
{
    // A source changed elsewhere moves the check mark too, since the signal comes from the
    // preferences and not from choose().
    connect(&m_prefs, &DeliveriesPrefs::deliverySourceChanged, this, &SourceChooserModel::choicesChanged);
}

QVariantList SourceChooserModel::choices() const
{
    const auto choice = [this](DeliverySource source, const char *symbol, const QString &title, const QString &detail) {
        // The source travels as a number, which the view can hand back to choose(). While no
        // source is stored, the comparison is false for each entry and none is checked.
        return QVariantMap{{QStringLiteral("source"), int(source)},
                           {QStringLiteral("symbol"), QString::fromLatin1(symbol)},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("detail"), detail},
                           {QStringLiteral("checked"), m_prefs.deliverySource() == source}};
    };
    return {
        choice(DeliverySource::parcel, "shippingbox.circle.fill", tr("I use Parcel (Premium)"),
               tr("Your deliveries from the Parcel app, updated automatically.")),
        choice(DeliverySource::seventeenTrack, "antenna.radiowaves.left.and.right.circle.fill",
               tr("I have a 17TRACK account"),
               tr("Add tracking numbers here; 17TRACK finds the carrier and updates the status. Free for 200 deliveries.")),
        choice(DeliverySource::manual, "list.bullet.circle.fill", tr("Just my tracking numbers"),
               tr("No account. Keep your tracking numbers here and open each carrier's tracking page with one click.")),
    };
}

void SourceChooserModel::choose(int source)
{
    // The number comes from QML and may name no source; such a value stores nothing and emits no
    // done().
    if (!allCases<DeliverySource>().contains(DeliverySource(source)))
        return;
    m_prefs.setDeliverySource(DeliverySource(source));
    // Read back so that the service started matches what the preferences now hold. The manual
    // source has no service to start, yet done() still follows.
    const std::optional<DeliverySource> stored = m_prefs.deliverySource();
    if (stored == DeliverySource::parcel)
        m_parcel.start();
    else if (stored == DeliverySource::seventeenTrack)
        m_tracker.start();
    emit done();
}
