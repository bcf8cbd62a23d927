/*
 * Turns the chosen source's data into text and maps that QML can show, computing each value on
 * request from the settings and the two services. Rows come from Deliveries::items() through
 * items(), for the tile also through active(), and end in entry(), which flattens one row into a
 * map. No derived value is cached: settings, services and view setters all end in the one
 * changed() signal, on which QML reads the properties again. The state kept here is the view's
 * own: add form, expanded row and source chooser. Control goes the other way in start() and
 * refresh(), which call the chosen source's service.
 */
#include "Widgets/Deliveries/DeliveriesModel.h"

#include "Platform/ClipboardWriter.h"
#include "Platform/UrlOpener.h"
#include "RecordCoding.h"
#include "Support/AppColors.h"
#include "Support/DateFormats.h"
#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"

namespace {

// Shown under a row in the panel; the tile shows two rows.
constexpr qsizetype shownEvents = 6;
constexpr qsizetype tileRowCount = 2;

} // namespace

DeliveriesModel::DeliveriesModel(QObject *parent)
    : DeliveriesModel(DeliveriesPrefs::shared(), ParcelService::shared(), SeventeenTrackService::shared(), parent)
{
}

DeliveriesModel::DeliveriesModel(DeliveriesPrefs &prefs, ParcelService &parcel, SeventeenTrackService &tracker,
                                 QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_parcel(parcel)
    , m_tracker(tracker)
{
    watch();
}

// Relays every input to the single changed() signal, because one input can alter several
// properties at once: a new source changes the rows, the footer and the content choice together. A
// property that reads a further value of a service needs that value's signal connected here too,
// or QML keeps showing the old one.
void DeliveriesModel::watch()
{
    connect(&m_prefs, &DeliveriesPrefs::deliverySourceChanged, this, &DeliveriesModel::changed);
    connect(&m_prefs, &DeliveriesPrefs::trackedParcelsChanged, this, &DeliveriesModel::changed);
    connect(&m_parcel, &ParcelService::deliveriesChanged, this, &DeliveriesModel::changed);
    connect(&m_parcel, &ParcelService::carriersChanged, this, &DeliveriesModel::changed);
    connect(&m_parcel, &ParcelService::statusChanged, this, &DeliveriesModel::changed);
    connect(&m_parcel, &ParcelService::hasKeyChanged, this, &DeliveriesModel::changed);
    connect(&m_parcel, &ParcelService::lastUpdateChanged, this, &DeliveriesModel::changed);
    // Key state is all this model reads from the tracker, so this is the one signal it needs from
    // it.
    connect(&m_tracker, &SeventeenTrackService::hasKeyChanged, this, &DeliveriesModel::changed);
}

QDateTime DeliveriesModel::now() const
{
    return QDateTime::currentDateTime();
}

std::optional<DeliverySource> DeliveriesModel::source() const
{
    return m_prefs.deliverySource();
}

int DeliveriesModel::sourceValue() const
{
    const std::optional<DeliverySource> s = source();
    return s ? int(*s) : -1;
}

// Builds the list anew at each call. itemEntries(), tileRows(), badge() and listEmptyText() each
// trigger their own build, so costly work added here is repeated for every one of them.
QList<DeliveryItem> DeliveriesModel::items() const
{
    return Deliveries::items(
        source(), m_parcel.deliveries(), [this](const QString &code) { return m_parcel.carrierName(code); },
        m_prefs.trackedParcels(), now());
}

QList<DeliveryItem> DeliveriesModel::active() const
{
    QList<DeliveryItem> rows = items();
    // A row without a state stays in: an empty optional never equals delivered.
    rows.removeIf([](const DeliveryItem &row) { return row.state == ParcelDelivery::State::delivered; });
    return rows;
}

QString DeliveriesModel::symbol(std::optional<ParcelDelivery::State> state)
{
    using State = ParcelDelivery::State;
    // A row without a known state gets the same box as one in transit; color() tells them apart by
    // returning an empty string for it.
    if (!state)
        return QStringLiteral("shippingbox.fill");
    // The switch has no default, so a compiler can warn when a new state lacks a case; the return
    // after it covers values outside the enumeration.
    switch (*state) {
    case State::delivered: return QStringLiteral("checkmark.circle.fill");
    case State::frozen: return QStringLiteral("pause.circle.fill");
    case State::inTransit: return QStringLiteral("shippingbox.fill");
    case State::readyForPickup: return QStringLiteral("building.2.fill");
    case State::outForDelivery: return QStringLiteral("truck.box.fill");
    case State::notFound: return QStringLiteral("questionmark.circle.fill");
    case State::failedAttempt: return QStringLiteral("exclamationmark.circle.fill");
    case State::exception: return QStringLiteral("exclamationmark.triangle.fill");
    case State::infoReceived: return QStringLiteral("doc.text.fill");
    }
    return {};
}

QString DeliveriesModel::color(std::optional<ParcelDelivery::State> state)
{
    using State = ParcelDelivery::State;
    if (!state)
        return {};
    const AppColors &colors = AppColors::shared();
    // QColor::name() gives "#rrggbb", so a colour's alpha does not reach QML.
    const auto code = [](const QColor &c) { return c.name(); };
    switch (*state) {
    case State::delivered: return code(colors.ok);
    case State::frozen:
    case State::notFound:
    case State::infoReceived: return code(colors.unknown);
    case State::inTransit: return code(colors.brightBlue);
    case State::readyForPickup:
    case State::outForDelivery: return code(colors.warning);
    case State::failedAttempt:
    case State::exception: return code(colors.danger);
    }
    return {};
}

// Joins only the parts that hold text, so the separator appears just when both do: "Monday" and
// "Rome" give "Monday · Rome", while "Rome" alone stays "Rome".
QString DeliveriesModel::eventLine(const TrackedEvent &event)
{
    QStringList parts;
    if (event.date && !event.date->isEmpty())
        parts.append(*event.date);
    if (event.location && !event.location->isEmpty())
        parts.append(*event.location);
    return parts.join(QStringLiteral(" · "));
}

QVariantMap DeliveriesModel::entry(const DeliveryItem &item)
{
    QVariantList events;
    // first() must not be asked for more than the list holds, hence the min: 9 events give 6
    // entries, 2 events give 2.
    for (const TrackedEvent &e : item.events.first(std::min(item.events.size(), shownEvents)))
        events.append(QVariantMap{{QStringLiteral("description"), e.description},
                                  {QStringLiteral("line"), eventLine(e)}});
    // The keys are the names QML reads. A missing link or localID becomes an empty string, so QML
    // finds text under both keys in every row.
    return {
        {QStringLiteral("id"), item.id},
        {QStringLiteral("title"), item.title},
        {QStringLiteral("summary"), item.summary},
        {QStringLiteral("carrierName"), item.carrierName},
        {QStringLiteral("number"), item.number},
        {QStringLiteral("symbol"), symbol(item.state)},
        {QStringLiteral("color"), color(item.state)},
        {QStringLiteral("link"), item.link ? item.link->toString(QUrl::FullyEncoded) : QString()},
        {QStringLiteral("localID"), item.localID ? RecordCoding::uuidText(*item.localID) : QString()},
        {QStringLiteral("events"), events},
    };
}

QVariantList DeliveriesModel::itemEntries() const
{
    QVariantList list;
    for (const DeliveryItem &item : items())
        list.append(entry(item));
    return list;
}

QVariantList DeliveriesModel::tileRows() const
{
    QVariantList list;
    const QList<DeliveryItem> rows = active();
    // Counted after the delivered rows are gone: with one delivered and three active rows, the
    // tile shows the first two active ones.
    for (const DeliveryItem &item : rows.first(std::min(rows.size(), tileRowCount)))
        list.append(entry(item));
    return list;
}

// The order of the checks matters: source first, then whether the key is known, then whether there
// is one, and only then what the service reports.
QString DeliveriesModel::emptyText() const
{
    const std::optional<DeliverySource> s = source();
    if (!s)
        return tr("Set up tracking");
    switch (*s) {
    case DeliverySource::parcel:
        // hasKey() is also false while the keychain has not answered, so keyKnown() has to come
        // first; otherwise a user with a stored key would be asked for it during loading.
        if (!m_parcel.keyKnown())
            return tr("Loading…");
        if (!m_parcel.hasKey())
            return tr("Add your Parcel key");
        // A status from the service wins over the plain empty text, even when an earlier update
        // succeeded.
        if (!m_parcel.status().isEmpty())
            return m_parcel.status();
        // The key is there but its list has not come yet: nothing is known of the deliveries.
        return m_parcel.lastUpdate() ? tr("No active deliveries") : tr("Loading…");
    case DeliverySource::seventeenTrack:
        if (!m_tracker.keyKnown())
            return tr("Loading…");
        return m_tracker.hasKey() ? tr("Add a tracking number") : tr("Add your 17TRACK key");
    case DeliverySource::manual:
        return tr("Add a tracking number");
    }
    return {};
}

// Counts the active rows the tile has no room for: 5 active rows give "+3", while 2 or fewer give
// no badge.
QString DeliveriesModel::badge() const
{
    const qsizetype count = active().size();
    return count > tileRowCount ? QStringLiteral("+%1").arg(count - tileRowCount) : QString();
}

// True only once the keychain has answered that no key is stored. With no source chosen both
// comparisons are false, as an empty optional equals no source, and the manual source never needs
// a key.
bool DeliveriesModel::needsKey() const
{
    const std::optional<DeliverySource> s = source();
    return (s == DeliverySource::parcel && m_parcel.keyKnown() && !m_parcel.hasKey())
           || (s == DeliverySource::seventeenTrack && m_tracker.keyKnown() && !m_tracker.hasKey());
}

QString DeliveriesModel::sourceName() const
{
    return Deliveries::sourceName(source());
}

bool DeliveriesModel::showsRefresh() const
{
    const std::optional<DeliverySource> s = source();
    return s == DeliverySource::parcel || s == DeliverySource::seventeenTrack;
}

QString DeliveriesModel::listEmptyText() const
{
    // Tests all rows, delivered ones included, so the panel can still list parcels while the tile
    // shows its empty text.
    if (!items().isEmpty())
        return {};
    return source() == DeliverySource::parcel ? tr("No deliveries in Parcel.") : tr("Add a tracking number to start.");
}

QString DeliveriesModel::footer() const
{
    const std::optional<DeliverySource> s = source();
    if (s == DeliverySource::parcel) {
        // The update time is converted to local time before it is formatted, as the user reads it
        // on a local clock.
        const std::optional<QDateTime> updated = m_parcel.lastUpdate();
        //: %1 is the time of the last update, or “never”.
        return tr("From Parcel · updated %1")
            .arg(updated ? DateFormats::shortTime(updated->toLocalTime()) : tr("never"));
    }
    if (s == DeliverySource::seventeenTrack)
        return tr("From 17TRACK · checked every 30 minutes");
    return tr("Click a delivery, then Open Tracking to see it on the carrier's site");
}

QString DeliveriesModel::content() const
{
    // The chooser comes before the key check, so a user who lacks a key for one source can still
    // switch to another.
    if (!source() || m_choosingSource)
        return QStringLiteral("chooser");
    return needsKey() ? QStringLiteral("key") : QStringLiteral("list");
}

QString DeliveriesModel::addForm() const
{
    return source() == DeliverySource::parcel ? QStringLiteral("parcel") : QStringLiteral("tracking");
}

void DeliveriesModel::setAdding(bool value)
{
    // An unchanged value emits nothing, which spares QML a fresh read of every property and stops
    // a two-way binding from looping.
    if (value == m_adding)
        return;
    m_adding = value;
    emit changed();
}

void DeliveriesModel::setChoosingSource(bool value)
{
    if (value == m_choosingSource)
        return;
    m_choosingSource = value;
    emit changed();
}

void DeliveriesModel::start()
{
    // Manual tracking and no source have no service behind them, so both branches are skipped.
    const std::optional<DeliverySource> s = source();
    if (s == DeliverySource::parcel)
        m_parcel.start();
    else if (s == DeliverySource::seventeenTrack)
        m_tracker.start();
}

void DeliveriesModel::toggleExpanded(const QString &id)
{
    // One id is held, so expanding a row closes the one open before: with "a" open, "b" opens b,
    // and "b" again clears the field.
    m_expanded = m_expanded == id ? QString() : id;
    emit changed();
}

void DeliveriesModel::refresh()
{
    const std::optional<DeliverySource> s = source();
    // The true marks a request by the user, which takes the service's forced throttle window; a
    // click within that window still fetches nothing.
    if (s == DeliverySource::parcel)
        m_parcel.refresh(true);
    else if (s == DeliverySource::seventeenTrack)
        m_tracker.refresh(true);
}

void DeliveriesModel::remove(const QString &localID)
{
    // Text that is no identifier leaves the stored list untouched.
    const std::optional<QUuid> id = RecordCoding::uuidFromText(localID);
    if (!id)
        return;
    QList<TrackedParcel> parcels = m_prefs.trackedParcels();
    parcels.removeIf([&](const TrackedParcel &p) { return p.id == *id; });
    // The edited copy is written back whole, and the settings' change signal then updates the
    // rows.
    m_prefs.setTrackedParcels(parcels);
}

bool DeliveriesModel::openTracking(const QString &link)
{
    // Strict parsing matches the fully encoded text that entry() hands out; a malformed link
    // becomes an invalid URL and is not repaired by guesswork.
    return UrlOpener::shared().openWebLink(QUrl(link, QUrl::StrictMode));
}

void DeliveriesModel::copyNumber(const QString &number)
{
    ClipboardWriter::shared().setText(number);
}
