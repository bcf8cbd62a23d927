/*
 * Keeps one list of battery readings and publishes it again as answers arrive. reload() publishes
 * what is already known, then starts the reads that are due; their answers are stored and lead
 * back to reload(), where the throttle keeps this from going round without end. An announcement
 * from the accessories passes through a zero-length timer that lifts their throttle, and a newly
 * added phone forces a read of the phones. In sample mode reload() publishes fixed readings and
 * starts no read.
 */
#include "Widgets/Devices/DeviceBatteryService.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>

#include "Platform/BlueZ.h"
#include "Preferences.h"
#include "Support/Demo.h"
#include "Widgets/Devices/AccessoryBatteries.h"
#include "Widgets/Devices/DevicesPrefs.h"
#include "Widgets/Devices/MobileDevices.h"
#include "Support/ReadFailures.h"
#include "Widgets/Devices/DevicesLog.h"

DeviceBatteryService::DeviceBatteryService(Options options, QObject *parent)
    : Service(ServiceKey::deviceBatteries, options.prefs ? options.prefs : &Preferences::shared(), parent)
    , m_prefs(options.prefs ? options.prefs : &Preferences::shared())
    , m_settings(options.settings ? options.settings : &DevicesPrefs::shared())
    , m_mobile(options.mobile ? options.mobile : &MobileDevices::shared())
    , m_accessories(options.accessories ? std::move(options.accessories)
                                        : systemAccessories(QDBusConnection::systemBus()))
    , m_now(options.now ? std::move(options.now) : [] { return QDateTime::currentDateTime(); })
    , m_demo(options.demo.value_or(Demo::isOn()))
{
    if (options.followAccessories) {
        m_followAccessories = std::move(options.followAccessories);
    } else if (!options.accessories) {
        m_followAccessories = [](QObject *context, std::function<void()> changed) -> QObject * {
            auto *announcements = new AccessoryAnnouncements(QDBusConnection::systemBus(), context);
            QObject::connect(announcements, &AccessoryAnnouncements::changed, context, std::move(changed));
            return announcements;
        };
    }
    // An announced change is read at once, past the throttle; a burst of them once.
    m_announced.setSingleShot(true);
    // Zero means the next pass of the event loop, so announcements that arrive together share one
    // read.
    m_announced.setInterval(0);
    // Clearing the stamp makes the accessories due even if they were read seconds ago. reload()
    // first publishes their old readings again; the new ones follow with the answer.
    connect(&m_announced, &QTimer::timeout, this, [this] {
        m_accessoriesCheckedAt.reset();
        reload();
    });
    // The phone reader keeps this callback and is not owned here, so the weak pointer turns a call
    // after the service is gone into nothing.
    QPointer<DeviceBatteryService> self(this);
    m_mobile->onDeviceAdded = [self] {
        if (self)
            self->refreshPairedDevices(true);
    };
    // Reloads come every minute only while someone needs them: the phones announce nothing.
    setPollInterval(options.interval);
    connect(m_settings, &DevicesPrefs::batteryAlertsEnabledChanged, this, &DeviceBatteryService::updateRunning);
    connect(m_prefs, &Preferences::enabledWidgetsChanged, this, &DeviceBatteryService::followAccessories);
    // The signals tell only of later changes, so the present settings are applied once here, after
    // the members these calls use are set.
    updateRunning();
    followAccessories();
}

// The two daemons are asked in turn, and done runs once, after UPower has answered. A daemon that
// fails counts as having no devices, so the other's readings still get through. UPower's readings
// come last, so for a name both report, the merge keeps UPower's, with its charging state.
DeviceBatteryService::Accessories DeviceBatteryService::systemAccessories(QDBusConnection bus)
{
    return [bus](QObject *context, std::function<void(QList<DeviceBattery>)> done) {
        QPointer<QObject> guard(context);
        BlueZ::objects(bus, context, [bus, guard, done](std::optional<BlueZ::Objects> objects) {
            ReadFailures::answered(lcDevices(), QStringLiteral("Bluetooth daemon"), objects.has_value());
            const QDateTime now = QDateTime::currentDateTime();
            QList<DeviceBattery> readings = AccessoryBatteries::fromBlueZ(objects.value_or(BlueZ::Objects()), now);
            // The context may be destroyed while the first answer is on its way. The chain then
            // ends here and done is never called.
            if (!guard)
                return;
            UPower::devices(bus, guard.data(), [readings, done](std::optional<QList<QVariantMap>> devices) {
                ReadFailures::answered(lcDevices(), QStringLiteral("UPower"), devices.has_value());
                QList<DeviceBattery> all = readings;
                all += AccessoryBatteries::fromUPower(devices.value_or(QList<QVariantMap>()),
                                                      QDateTime::currentDateTime());
                done(all);
            });
        });
    };
}

QDateTime DeviceBatteryService::now() const
{
    return m_now();
}

bool DeviceBatteryService::widgetOn() const
{
    return gate().kindOnBar();
}

bool DeviceBatteryService::needed() const
{
    // With alerts on and no widget on the bar, phones are still read, while the accessories stay
    // unread because their refresh asks widgetOn() instead.
    return Service::needed() || m_settings->batteryAlertsEnabled();
}

void DeviceBatteryService::onStart()
{
    // Phones are listened for from the first need on; the listening costs nothing while none comes.
    m_mobile->start();
}

// Brings the listening in line with the bar. m_following records whether it runs, so a repeated
// call without a change does nothing.
void DeviceBatteryService::followAccessories()
{
    // The accessories do announce; they are read only for the widget.
    if (widgetOn() && !m_demo && m_followAccessories && !m_following) {
        m_following = m_followAccessories(this, [this] {
            // A pending read is left alone, not restarted, so a stream of announcements cannot
            // keep putting it off.
            if (!m_announced.isActive())
                m_announced.start();
        });
    } else if (!widgetOn() && m_following) {
        // Deleting the object also clears the QPointer, so the listening can start again later.
        // The timer is stopped as well, or a change heard just before would still cause a reload.
        delete m_following.data();
        m_announced.stop();
    }
}

void DeviceBatteryService::reload()
{
    // The samples cost no reads, so they show wherever the tile does (gallery, snapshots).
    if (m_demo) {
        m_devices = DeviceBattery::demo();
        emit devicesChanged();
        return;
    }
    if (!needed())
        return;
    QList<DeviceBattery> merged;
    // Maps a name to its index in merged. A later reading overwrites the earlier one in place, so
    // the phones must go in first: a paired reading of 40 followed by an accessory reading of 42
    // under the same name leaves one entry with 42. The indexes hold because entries are only
    // appended until the sort.
    QHash<QString, qsizetype> at;
    auto put = [&](const DeviceBattery &reading) {
        const auto it = at.constFind(reading.name);
        if (it != at.constEnd()) {
            merged[*it] = reading;
        } else {
            at.insert(reading.name, merged.size());
            merged.append(reading);
        }
    };
    for (const QString &name : m_pairedOrder)
        put(m_paired.value(name));
    for (const DeviceBattery &reading : m_accessoryReadings)
        put(reading);
    sortByName(merged);
    m_devices = merged;
    emit devicesChanged();

    refreshAccessoriesIfNeeded();
    refreshPairedDevices(false);
}

void DeviceBatteryService::refreshPairedDevices(bool force)
{
    if (!needed())
        return;
    const QDateTime at = now();
    // With the default reload every 60 seconds, about every second one starts a read: an age of 60
    // is below 120 and is skipped, 120 is not.
    if (!force && m_pairedCheckedAt && m_pairedCheckedAt->secsTo(at) < throttleSeconds)
        return;
    // Stamped when the read starts, because its answer calls reload(), which comes back here and
    // must not find another read due. It also holds off unforced reads while this one is under
    // way.
    m_pairedCheckedAt = at;
    m_mobile->readBatteries(this, [this](QList<DeviceBattery> readings) {
        // An empty answer changes nothing, so a phone out of reach stays listed with its last
        // level and time.
        if (readings.isEmpty())
            return;
        for (const DeviceBattery &reading : readings) {
            // A name enters the order once, while its reading is replaced each time. Phones absent
            // from this answer keep their older readings.
            if (!m_paired.contains(reading.name))
                m_pairedOrder.append(reading.name);
            m_paired.insert(reading.name, reading);
        }
        reload();
    });
}

void DeviceBatteryService::refreshAccessoriesIfNeeded()
{
    if (!widgetOn())
        return;
    const QDateTime at = now();
    if (m_accessoriesCheckedAt && m_accessoriesCheckedAt->secsTo(at) < throttleSeconds)
        return;
    m_accessoriesCheckedAt = at;
    m_accessories(this, [this](QList<DeviceBattery> readings) {
        // Replaced as a whole, unlike the phones' readings: an accessory missing from the answer
        // is dropped, and an empty answer drops them all.
        m_accessoryReadings = readings;
        reload();
    });
}

void DeviceBatteryService::sortByName(QList<DeviceBattery> &list)
{
    // As file browsers sort: digits by their number, letter case ignored (ICU, the user's locale).
    UErrorCode status = U_ZERO_ERROR;
    QByteArray name = QLocale().name().toUtf8();
    if (name == "C" || name == "POSIX")
        name.clear(); // the root collation
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(name.constData()), status));
    // Without a collator the list keeps its merge order.
    if (U_FAILURE(status) || !collator)
        return;
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    // Secondary strength ignores case but still tells accented letters apart.
    collator->setStrength(icu::Collator::SECONDARY);
    auto text = [](const QString &s) { return icu::UnicodeString(reinterpret_cast<const UChar *>(s.utf16()), int32_t(s.size())); };
    // A stable sort keeps names that compare equal, such as iPad and IPAD, in merge order, so they
    // do not swap places between reloads.
    std::stable_sort(list.begin(), list.end(), [&](const DeviceBattery &a, const DeviceBattery &b) {
        UErrorCode compareStatus = U_ZERO_ERROR;
        return collator->compare(text(a.name), text(b.name), compareStatus) == UCOL_LESS;
    });
}

QVariantList DeviceBatteryService::entries() const
{
    QVariantList list;
    for (const DeviceBattery &reading : m_devices) {
        // DevicesRules::fromEntry() reads these keys back, so a renamed key must change there too.
        list.append(QVariantMap{
            {QStringLiteral("name"), reading.name},
            {QStringLiteral("level"), reading.level},
            {QStringLiteral("charging"), reading.isCharging},
            {QStringLiteral("symbol"), reading.symbol()},
            {QStringLiteral("updated"), reading.updated},
        });
    }
    return list;
}
