/*
 * Holds the fields of the form that adds a tracking number to the stored list. add() normalises
 * the number, turns away duplicates and then takes one of two paths: it stores the parcel at once,
 * or registers it with the tracking service and stores it when that succeeds. Both paths put the
 * new parcel first in the list and end with done(); a refusal shows up in the message instead.
 */
#include "Widgets/Deliveries/AddTrackingFormModel.h"

#include <QPointer>

#include <algorithm>

#include "Support/TextTrim.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"

AddTrackingFormModel::AddTrackingFormModel(QObject *parent)
    : AddTrackingFormModel(DeliveriesPrefs::shared(), SeventeenTrackService::shared(), parent)
{
}

AddTrackingFormModel::AddTrackingFormModel(DeliveriesPrefs &prefs, SeventeenTrackService &tracker, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_tracker(tracker)
{
    // showsPicker() depends on the source, which can change while the form is open.
    connect(&m_prefs, &DeliveriesPrefs::deliverySourceChanged, this, &AddTrackingFormModel::changed);
}

void AddTrackingFormModel::setNumber(const QString &number)
{
    if (number == m_number)
        return;
    m_number = number;
    const std::optional<KnownCarrier> detected = Carriers::detect(number);
    if (!m_carrier || m_carrier == detected)
        m_carrier = detected;
    emit changed();
}

void AddTrackingFormModel::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit changed();
}

void AddTrackingFormModel::setCarrierValue(int value)
{
    std::optional<KnownCarrier> carrier;
    // The number from QML is checked against the declared carriers; -1 or any other unknown value
    // means none.
    if (allCases<KnownCarrier>().contains(KnownCarrier(value)))
        carrier = KnownCarrier(value);
    if (carrier == m_carrier)
        return;
    m_carrier = carrier;
    emit changed();
}

void AddTrackingFormModel::setMessage(const QString &message)
{
    m_message = message;
    emit changed();
}

bool AddTrackingFormModel::canAdd() const
{
    return !m_sending && !trimSpaceSeparators(m_number).isEmpty();
}

bool AddTrackingFormModel::showsPicker() const
{
    return m_prefs.deliverySource() == DeliverySource::manual;
}

QVariantList AddTrackingFormModel::carrierOptions() const
{
    // The -1 here is the same "none" that carrierValue() reports and setCarrierValue() turns back
    // into an empty carrier.
    QVariantList options{QVariantMap{{QStringLiteral("value"), -1},
                                     {QStringLiteral("name"), tr("Other — find it on 17TRACK")}}};
    for (KnownCarrier carrier : allCases<KnownCarrier>())
        options.append(QVariantMap{{QStringLiteral("value"), int(carrier)},
                                   {QStringLiteral("name"), Carriers::name(carrier)}});
    return options;
}

void AddTrackingFormModel::add()
{
    // Numbers are stored in this form, so " ab123 " becomes "AB123" and is recognised as a
    // duplicate of it below.
    const QString cleaned = m_number.trimmed().toUpper();
    if (cleaned.isEmpty())
        return;
    const QList<TrackedParcel> stored = m_prefs.trackedParcels();
    if (std::any_of(stored.cbegin(), stored.cend(), [&](const TrackedParcel &p) { return p.number == cleaned; })) {
        setMessage(tr("That number is already in the list."));
        return;
    }
    TrackedParcel parcel;
    parcel.number = cleaned;
    parcel.title = trimSpaceSeparators(m_title);
    parcel.carrier = m_carrier;

    // Nothing to register for other sources, so the parcel is stored and done() emitted before
    // add() returns.
    if (m_prefs.deliverySource() != DeliverySource::seventeenTrack) {
        QList<TrackedParcel> list = stored;
        list.prepend(parcel);
        m_prefs.setTrackedParcels(list);
        emit done();
        return;
    }

    m_sending = true;
    emit changed();
    // The registration outlives the form: a number the service accepted is stored even when
    // the panel has closed meanwhile.
    QPointer<AddTrackingFormModel> form(this);
    // A plain pointer, so the settings must outlive the request; the form and the tracker may go
    // away before it ends.
    DeliveriesPrefs *prefs = &m_prefs;
    QPointer<SeventeenTrackService> tracker(&m_tracker);
    m_tracker.registerNumber(cleaned, [form, prefs, tracker, parcel](const std::optional<QString> &error) {
        if (form) {
            form->m_sending = false;
            emit form->changed();
        }
        // A refused number is not stored, and the form keeps its text for another try.
        if (error) {
            if (form)
                form->setMessage(*error);
            return;
        }
        // Read again instead of using the earlier copy: writing that back would undo changes made
        // to the list during the request.
        QList<TrackedParcel> list = prefs->trackedParcels();
        list.prepend(parcel);
        prefs->setTrackedParcels(list);
        // Refreshed only after the list has been saved with the new number in it.
        if (tracker)
            tracker->refresh(true);
        if (form)
            emit form->done();
    });
}
