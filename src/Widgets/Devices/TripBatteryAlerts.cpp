/*
 * Decides when low batteries matter for an upcoming calendar event and turns that into one shown
 * alert and one notification per occurrence. start() and the preferences switch drive follow(),
 * which counts shared minute ticks and runs check() each time a period has passed. check() picks
 * the low devices, lets updateAlert() trim or clear what is shown, then hands each nearby event to
 * evaluate(), which waits for a travel time before it acts. Changes to the shown alert go through
 * publish(), which keeps the minute tick and the signals in step with it. The static functions at
 * the end build the texts for the notification and the tile.
 */
#include "Widgets/Devices/TripBatteryAlerts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QQmlEngine>
#include <QUuid>

#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "Support/DateFormats.h"
#include "Support/Notifier.h"
#include "Platform/Rounding.h"
#include "Widgets/Calendar/EventKitService.h"
#include "Widgets/Devices/DeviceBatteryService.h"
#include "Widgets/Devices/DevicesPrefs.h"

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TripBatteryAlerts", text);
}

// The answer is queued instead of given inside the call, which keeps the interface's promise that
// `done` runs later. Because it is queued on `context`, it is dropped if that object is destroyed
// first.
class UnknownTravelTime : public TravelTimeEstimator
{
public:
    void travelTime(const TripEvent &, QObject *context, std::function<void(std::optional<double>)> done) override
    {
        QMetaObject::invokeMethod(context, [done] { done(std::nullopt); }, Qt::QueuedConnection);
    }
};

QVariantMap deviceEntry(const DeviceBattery &d)
{
    return {{QStringLiteral("name"), d.name}, {QStringLiteral("level"), d.level}, {QStringLiteral("symbol"), d.symbol()}};
}

// Reverses deviceEntry() for the tile's texts, restoring only name and level. Charging state and
// reading time are not in the map, so these devices must not go through lowDevices(): their
// invalid time would rule them out.
QList<DeviceBattery> devicesOf(const QVariantMap &alert)
{
    QList<DeviceBattery> list;
    for (const QVariant &entry : alert.value(QStringLiteral("devices")).toList()) {
        const QVariantMap m = entry.toMap();
        list.append({m.value(QStringLiteral("name")).toString(), m.value(QStringLiteral("level")).toInt(), false, {}});
    }
    return list;
}

} // namespace

TravelTimeEstimator &TravelTimeEstimator::unknown()
{
    static UnknownTravelTime estimator;
    return estimator;
}

// The clock, the estimator and the ticker get defaults because later code uses them unchecked. The
// other functions may stay empty, and each is tested before it is called. m_prefs reads m_sources,
// so m_sources has to stay declared before it in the class.
TripBatteryAlerts::TripBatteryAlerts(Options sources, QObject *parent)
    : QObject(parent)
    , m_sources(std::move(sources))
    , m_prefs(m_sources.prefs ? m_sources.prefs : &DevicesPrefs::shared())
{
    if (!m_sources.now)
        m_sources.now = [] { return QDateTime::currentDateTime(); };
    if (!m_sources.travel)
        m_sources.travel = &TravelTimeEstimator::unknown();
    if (!m_sources.ticker)
        m_sources.ticker = &ClockTicker::shared();
}

TripBatteryAlerts &TripBatteryAlerts::shared()
{
    static TripBatteryAlerts instance(systemSources());
    return instance;
}

TripBatteryAlerts *TripBatteryAlerts::create(QQmlEngine *, QJSEngine *)
{
    TripBatteryAlerts *alerts = &shared();
    // The instance is a function-local static, so the QML engine must not take ownership and
    // delete it.
    QQmlEngine::setObjectOwnership(alerts, QQmlEngine::CppOwnership);
    return alerts;
}

// The services are looked up inside the lambdas, so building the options reaches none of them;
// each is first reached when its function is called.
TripBatteryAlerts::Options TripBatteryAlerts::systemSources()
{
    Options s;
    s.reloadDevices = [] { DeviceBatteryService::shared().reload(); };
    s.devices = [] { return DeviceBatteryService::shared().devices(); };
    s.events = [] {
        QList<TripEvent> out;
        for (const CalendarEvent &e : EventKitService::shared().events())
            out.append(TripEvent{e.identifier, e.title, e.start, e.allDay, e.location});
        return out;
    };
    s.requestCalendarAccess = [] { EventKitService::shared().requestAccess(CalendarStore::EntityType::event); };
    s.holdEvents = [](bool hold) {
        EventKitService &calendar = EventKitService::shared();
        hold ? calendar.holdOpen() : calendar.releaseHold();
    };
    s.requestNotificationPermission = [] { Notifier::shared().requestPermission(); };
    s.post = [](const QString &id, const QString &title, const QString &body) { Notifier::shared().post(id, title, body); };
    s.preview = qEnvironmentVariableIsSet("TAMSEL_TRIP_PREVIEW");
    return s;
}

QDateTime TripBatteryAlerts::now() const
{
    return m_sources.now();
}

// The order matters: the switch is read before its signal is connected, and the hold on the
// calendar is taken before the first check() asks for events. A second call does nothing, so there
// is one connection and one hold.
void TripBatteryAlerts::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_sources.preview) {
        const QDateTime at = now();
        // The sample starts in 9360 s (2 h 36 min) and departs in 7200 s (2 h). Its key "test"
        // makes updateAlert() leave it alone.
        publish(Alert{QStringLiteral("test"), tr("Dinner with friends"), at.addSecs(9360), at.addSecs(7200),
                      {{QStringLiteral("iPhone"), 28, false, at}, {QStringLiteral("AirPods Pro"), 15, false, at}}});
    }
    // Only a change of the switch counts; its value now decides the first check.
    m_lastEnabled = m_prefs->batteryAlertsEnabled();
    if (m_lastEnabled && m_sources.holdEvents)
        m_sources.holdEvents(true);
    connect(m_prefs, &DevicesPrefs::batteryAlertsEnabledChanged, this, [this] {
        const bool on = m_prefs->batteryAlertsEnabled();
        // A signal without a real change stops here, so holds and releases alternate and the
        // permissions are not requested again.
        if (on == m_lastEnabled)
            return;
        m_lastEnabled = on;
        if (m_sources.holdEvents)
            m_sources.holdEvents(on);
        switched(on);
    });
    // The periodic check runs only while the alerts are switched on.
    if (m_lastEnabled) {
        check();
        follow(true);
    }
}

// Drops the old connection and subscription first, so repeated calls never leave two running, and
// restarts the count so the next periodic check is a full period away.
void TripBatteryAlerts::follow(bool on)
{
    disconnect(m_tickConnection);
    m_tick = {};
    m_minutesSinceCheck = 0;
    if (!on)
        return;
    m_tick = ClockSubscription(m_sources.ticker, ClockTicker::Period::Minute);
    m_tickConnection = connect(m_sources.ticker, &ClockTicker::minuteTick, this, [this] {
        // With a period of 5, ticks one to four return here and the fifth resets the count and
        // checks.
        if (++m_minutesSinceCheck < m_sources.periodMinutes)
            return;
        m_minutesSinceCheck = 0;
        check();
    });
}

// Permissions are requested only here, when the switch is turned on while running; start() with
// the switch already on does not ask.
void TripBatteryAlerts::switched(bool on)
{
    follow(on);
    if (!on)
        return;
    if (m_sources.requestNotificationPermission)
        m_sources.requestNotificationPermission();
    if (m_sources.requestCalendarAccess)
        m_sources.requestCalendarAccess();
    if (m_sources.reloadDevices)
        m_sources.reloadDevices();
    check();
}

// A reading counts for at most 43200 s (12 hours), and a device without a valid reading time is
// left out. The level must be strictly below the threshold: at a threshold of 20, 19% is low and
// 20% is not.
QList<DeviceBattery> TripBatteryAlerts::lowDevices(const QList<DeviceBattery> &devices) const
{
    const QDateTime at = now();
    const int threshold = m_prefs->batteryAlertThreshold();
    QList<DeviceBattery> low;
    for (const DeviceBattery &d : devices) {
        if (d.isPortable() && d.updated.isValid() && d.updated.secsTo(at) <= 43200 && !d.isCharging
            && d.level < threshold)
            low.append(d);
    }
    return low;
}

void TripBatteryAlerts::check()
{
    if (!m_prefs->batteryAlertsEnabled())
        return;
    if (m_sources.reloadDevices)
        m_sources.reloadDevices();
    const QList<DeviceBattery> low = lowDevices(m_sources.devices ? m_sources.devices() : QList<DeviceBattery>());
    // This has to come before the early return below: when the last low device has been charged,
    // the empty list is what clears the shown alert.
    updateAlert(low);
    if (low.isEmpty())
        return;
    const QDateTime at = now();
    // The lead time plus three hours. With a lead of 30 minutes this is 1800 + 10800 = 12600 s, so
    // even a three-hour trip reaches its alert time, 3.5 hours before the start, inside the
    // window.
    const qint64 horizon = qint64(m_prefs->batteryAlertLead()) * 60 + 10800;
    for (const TripEvent &event : m_sources.events ? m_sources.events() : QList<TripEvent>()) {
        if (event.allDay || !(event.start > at) || at.secsTo(event.start) > horizon)
            continue;
        if (!event.location || event.location->isEmpty() || m_alertedEvents.contains(key(event)))
            continue;
        evaluate(event, low);
    }
}

// Keeps a shown alert current without widening it: its devices are matched by name to the new low
// readings, those no longer low drop out, and newly low ones are not added. The alert goes away
// once the departure time is reached or no device is left.
void TripBatteryAlerts::updateAlert(const QList<DeviceBattery> &low)
{
    if (!m_alert || m_alert->key == QLatin1String("test"))
        return;
    QList<DeviceBattery> kept;
    for (const DeviceBattery &shown : m_alert->devices) {
        for (const DeviceBattery &reading : low) {
            if (reading.name == shown.name) {
                kept.append(reading);
                break;
            }
        }
    }
    if (now() < m_alert->departure && !kept.isEmpty()) {
        if (kept != m_alert->devices) {
            Alert trimmed = *m_alert;
            trimmed.devices = kept;
            publish(trimmed);
        }
        return;
    }
    publish(std::nullopt);
}

// The travel time may arrive during this call or much later, so the callback holds its own copies
// of the event and the low devices. An occurrence is marked as alerted only when its alert is
// really due; until then later checks evaluate it again.
void TripBatteryAlerts::evaluate(const TripEvent &event, const QList<DeviceBattery> &low)
{
    const QString eventKey = key(event);
    if (m_alertedEvents.contains(eventKey))
        return;
    cachedTravelTime(event, eventKey, [this, event, eventKey, low](std::optional<double> travel) {
        if (travel && *travel < minimumTravelTime)
            return; // close by: asked again at later checks, answered from the cache
        // An event at 18:00 with unknown travel time gets the assumed 1800 s and a departure of
        // 17:30; a lead of 30 minutes then makes the alert due from 17:00. If rounding yields
        // nothing, departure equals the start.
        const QDateTime departure =
            event.start.addMSecs(roundedToInteger(-1000 * travel.value_or(assumedTravelTime)).value_or(0));
        const QDateTime alertTime = departure.addSecs(-qint64(m_prefs->batteryAlertLead()) * 60);
        // The second test is needed although evaluate() began with it: two checks can both be
        // waiting for the same event's travel time, and only the first answer may alert.
        if (now() < alertTime || m_alertedEvents.contains(eventKey))
            return;
        m_alertedEvents.insert(eventKey);
        const QString title = event.title.value_or(QString());
        const QString body = notificationBody(title, departure, event.start, travel, low);
        if (!m_dismissed.contains(eventKey))
            publish(Alert{eventKey, title.isEmpty() ? tr("Your event") : title, event.start, departure, low});
        if (m_sources.post)
            m_sources.post(eventKey, chargeText(low), body);
    });
}

// Calls `done` at once when an answer younger than 1800 s is stored, otherwise when the estimator
// replies, so callers must cope with both. An unknown time is stored too and counts as an answer:
// one from 10:00 serves until just before 10:30.
void TripBatteryAlerts::cachedTravelTime(const TripEvent &event, const QString &eventKey,
                                         std::function<void(std::optional<double>)> done)
{
    const auto it = m_travelTimes.constFind(eventKey);
    if (it != m_travelTimes.constEnd() && it->checked.secsTo(now()) < 1800) {
        done(it->time);
        return;
    }
    QPointer<TripBatteryAlerts> self(this);
    m_sources.travel->travelTime(event, this, [self, eventKey, done](std::optional<double> time) {
        // `done` uses the object that asked, so it must not run once that object is gone.
        if (!self)
            return;
        // Travel times from elsewhere are used only when they are real durations.
        if (time && (!std::isfinite(*time) || *time < 0))
            time.reset();
        self->m_travelTimes.insert(eventKey, {time, self->now()});
        done(time);
    });
}

// Takes the first two devices whatever their charge, or a sample iPhone when there are none. The
// key "test" keeps the periodic check from trimming or clearing the result.
void TripBatteryAlerts::sendTest()
{
    QList<DeviceBattery> devices = m_sources.devices ? m_sources.devices().mid(0, 2) : QList<DeviceBattery>();
    const QDateTime at = now();
    if (devices.isEmpty())
        devices = {{QStringLiteral("iPhone"), 42, false, at}};
    publish(Alert{QStringLiteral("test"), tr("Dinner"), at.addSecs(9000), at.addSecs(7200), devices});
    // A new UUID gives each test notification its own id, whereas event notifications use the
    // occurrence's key.
    if (m_sources.post)
        m_sources.post(QStringLiteral("torvi-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                       chargeText(devices),
                       //: %1 is a list of devices with their charge, such as “iPhone 42%”.
                       tr("Test alert from Tamsel. Battery: %1.").arg(batteryList(devices)));
}

void TripBatteryAlerts::dismissAlert()
{
    // The key has to be read before publish() empties m_alert.
    if (m_alert)
        m_dismissed.insert(m_alert->key);
    publish(std::nullopt);
}

// The one place that sets m_alert. An equal alert changes nothing and emits nothing; otherwise the
// old tick is dropped before a new one is taken, so a replaced alert still has a single minute
// connection. The tick is settled before alertChanged goes out, so listeners already see the right
// isCounting().
void TripBatteryAlerts::publish(std::optional<Alert> alert)
{
    if (alert == m_alert)
        return;
    m_alert = std::move(alert);
    disconnect(m_alertTickConnection);
    m_alertTick = {};
    if (m_alert) {
        m_alertTick = ClockSubscription(m_sources.ticker, ClockTicker::Period::Minute);
        m_alertTickConnection = connect(m_sources.ticker, &ClockTicker::minuteTick, this, [this] {
            // The number is never reset; it only has to change so that bindings reading it are
            // evaluated again.
            ++m_minute;
            emit minuteChanged();
        });
    }
    emit alertChanged();
}

QVariant TripBatteryAlerts::alertValue() const
{
    if (!m_alert)
        return {};
    QVariantList devices;
    for (const DeviceBattery &d : m_alert->devices)
        devices.append(deviceEntry(d));
    return QVariantMap{{QStringLiteral("key"), m_alert->key}, {QStringLiteral("title"), m_alert->title},
                       {QStringLiteral("start"), m_alert->start}, {QStringLiteral("departure"), m_alert->departure},
                       {QStringLiteral("devices"), devices}};
}

// Including the start tells occurrences with the same identifier apart, and an event moved to
// another time can alert again. An identifier "abc" starting at 1700000000 s gives
// "abc-1700000000.0"; half a second later it gives "abc-1700000000.5".
QString TripBatteryAlerts::key(const TripEvent &event)
{
    QString name = event.identifier;
    if (name.isEmpty())
        name = event.title.value_or(QString());
    if (name.isEmpty())
        name = QStringLiteral("event");
    // Shortest text that reads back to the same number, never in exponent form.
    const double seconds = double(event.start.toMSecsSinceEpoch()) / 1000.0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
    QString number = QString::fromLatin1(buffer, result.ptr - buffer);
    if (!number.contains(QLatin1Char('.')))
        number += QStringLiteral(".0");
    return name + QLatin1Char('-') + number;
}

QString TripBatteryAlerts::chargeText(const QList<DeviceBattery> &devices)
{
    if (devices.isEmpty())
        return tr("Charge your devices");
    //: %1 is a list of device names, such as “iPhone and AirPods”.
    return tr("Charge your %1").arg(joined(devices));
}

// ICU supplies the separators and the final "and" for the current locale. If the formatter can't
// be created or fails, the names are joined with plain commas, so the text is never lost.
QString TripBatteryAlerts::joined(const QList<DeviceBattery> &devices)
{
    if (devices.isEmpty())
        return QString();
    std::vector<icu::UnicodeString> names;
    for (const DeviceBattery &d : devices)
        names.emplace_back(reinterpret_cast<const UChar *>(d.name.utf16()), int32_t(d.name.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::ListFormatter> formatter(
        icu::ListFormatter::createInstance(icu::Locale(QLocale().name().toUtf8().constData()), status));
    icu::UnicodeString text;
    if (U_SUCCESS(status) && formatter)
        formatter->format(names.data(), int32_t(names.size()), text, status);
    if (U_FAILURE(status) || !formatter) {
        QStringList plain;
        for (const DeviceBattery &d : devices)
            plain << d.name;
        return plain.join(QStringLiteral(", "));
    }
    // The length is passed because ICU's buffer need not end in a zero.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text.getBuffer()), text.length());
}

QString TripBatteryAlerts::batteryList(const QList<DeviceBattery> &devices)
{
    QStringList parts;
    for (const DeviceBattery &d : devices)
        parts << d.name + QLatin1Char(' ') + QString::number(d.level) + QLatin1Char('%');
    return parts.join(QStringLiteral(", "));
}

QString TripBatteryAlerts::shortTime(const QDateTime &time)
{
    return DateFormats::shortTime(time);
}

// Chooses among four whole sentences, by whether the travel time is known and whether there is a
// title, so translators can reorder each freely. The values go into one arg() call, which replaces
// all places in a single pass; chained calls would also replace a "%1" that is part of an event's
// title.
QString TripBatteryAlerts::notificationBody(const QString &title, const QDateTime &departure, const QDateTime &start,
                                            std::optional<double> travelTime, const QList<DeviceBattery> &devices)
{
    const QString leave = shortTime(departure), at = shortTime(start), battery = batteryList(devices);
    if (!travelTime) {
        if (title.isEmpty())
            //: %1 is the time to leave, %2 the event's start time, %3 a list of devices with their charge.
            return tr("Leave around %1 for your event at %2. Battery: %3.").arg(leave, at, battery);
        //: %1 is the time to leave, %2 the event's title, %3 its start time, %4 a list of devices with their charge.
        return tr("Leave around %1 for “%2” at %3. Battery: %4.").arg(leave, title, at, battery);
    }
    // A travel time of 1500 s reads as 25 minutes.
    const QString minutes = QString::number(roundedToInteger(*travelTime / 60.0).value_or(0));
    if (title.isEmpty())
        //: %1 is the time to leave, %2 the event's start time, %3 the travel time in minutes, %4 a list of
        //: devices with their charge.
        return tr("Leave around %1 for your event at %2 (about %3 min away). Battery: %4.")
            .arg(leave, at, minutes, battery);
    //: %1 is the time to leave, %2 the event's title, %3 its start time, %4 the travel time in minutes, %5 a
    //: list of devices with their charge.
    return tr("Leave around %1 for “%2” at %3 (about %4 min away). Battery: %5.")
        .arg(leave, title, at, minutes, battery);
}

// A start that has passed, or is under a minute away, gives "now". 7200 s is 120 minutes and gives
// "2 h"; 9360 s is 156 minutes and gives "2 h 36 min".
QString TripBatteryAlerts::relative(const QDateTime &start, const QDateTime &now)
{
    const qint64 minutes = now.secsTo(start) / 60; // whole minutes, cut toward zero
    if (minutes < 1)
        return tr("now");
    if (minutes < 60)
        //: %1 is a number of minutes.
        return tr("%1 min").arg(minutes);
    if (minutes % 60 == 0)
        return tr("%1 h").arg(minutes / 60);
    //: %1 is a number of hours, %2 of minutes.
    return tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

// Being static, it reads the system clock and not m_sources.now. The text is fixed once returned,
// so the tile has to ask again on minuteChanged to keep it true.
QString TripBatteryAlerts::heading(const QVariant &alert)
{
    const QVariantMap m = alert.toMap();
    //: %1 is the event's title, %2 the time until it starts, such as “2 h”, %3 the time to leave.
    return tr("%1 in %2 · leave %3")
        .arg(m.value(QStringLiteral("title")).toString(),
             relative(m.value(QStringLiteral("start")).toDateTime(), QDateTime::currentDateTime()),
             shortTime(m.value(QStringLiteral("departure")).toDateTime()));
}

// Only the names are used here. An undefined alert converts to an empty map and so gives the
// general "Charge your devices".
QString TripBatteryAlerts::callToAction(const QVariant &alert)
{
    return chargeText(devicesOf(alert.toMap()));
}
