/*
 * Keeps the name, address and connection state of one chosen pair of headphones and asks BlueZ to
 * connect or disconnect them. refresh() reads the daemon's objects asynchronously, and apply()
 * stores the choice and emits changed(), which the QML properties follow. While the service runs,
 * announcements lead back to refresh(). toggle() holds m_working for the length of one call and
 * ends in another refresh(), so the state shown afterwards is what the daemon reports.
 */
#include "Widgets/Devices/Headphones.h"

#include <QCoreApplication>

#include "Preferences.h"
#include "Support/Demo.h"
#include "Widgets/Devices/AccessoryBatteries.h"
#include "Support/ReadFailures.h"
#include "Widgets/Devices/DevicesLog.h"

using AccessoryBatteries::typed;

Headphones::Headphones(Options options, QObject *parent)
    : Service(ServiceKey::headphones, options.prefs ? options.prefs : &Preferences::shared(), parent)
    , m_options(std::move(options))
    , m_demo(m_options.demo.value_or(Demo::isOn()))
{
    updateRunning();
}

QString Headphones::statusText(bool working, bool connected, bool hasName)
{
    // While a call runs, connected still holds the state from before it, so true means the
    // headphones are being disconnected.
    if (working)
        return connected ? tr("Disconnecting…") : tr("Connecting…");
    if (!hasName)
        return tr("No headphones paired");
    return connected ? tr("Connected") : tr("Not connected");
}

QString Headphones::symbolFor(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("airpodspro");
    // Tested before "airpods", because "AirPods Max" contains both words and would otherwise get
    // the airpodspro symbol.
    if (name.contains(QLatin1String("max"), Qt::CaseInsensitive))
        return QStringLiteral("airpodsmax");
    if (name.contains(QLatin1String("airpods"), Qt::CaseInsensitive))
        return QStringLiteral("airpodspro");
    return QStringLiteral("headphones");
}

void Headphones::tileShown()
{
    // The gallery's preview reads nothing; a tile just added may show before the gate hears of it.
    if (m_demo || gate().kindOnBar())
        refresh();
}

void Headphones::onStart()
{
    if (m_demo)
        return;
    m_announcements = new AccessoryAnnouncements(m_options.bus, this);
    connect(m_announcements, &AccessoryAnnouncements::changed, this, &Headphones::refresh);
    refresh();
}

void Headphones::onStop()
{
    delete std::exchange(m_announcements, nullptr);
}

void Headphones::refresh()
{
    if (m_demo) {
        m_name = QStringLiteral("AirPods Pro");
        m_connected = true;
        emit changed();
        return;
    }
    BlueZ::objects(m_options.bus, this, [this](std::optional<BlueZ::Objects> objects) {
        ReadFailures::answered(lcDevices(), QStringLiteral("Bluetooth daemon"), objects.has_value());
        apply(objects ? choose(*objects) : std::nullopt);
    });
}

void Headphones::apply(const std::optional<Choice> &choice)
{
    m_name = choice ? choice->name : QString();
    m_address = choice ? choice->address : QString();
    m_connected = choice && choice->connected;
    emit changed();
}

void Headphones::toggle()
{
    // The demo sets a name but no address, so a press does nothing there. m_working keeps a second
    // press from starting an overlapping call.
    if (m_address.isEmpty() || m_working)
        return;
    // Copied now, since a refresh() may replace both members before the reply arrives.
    const bool wasConnected = m_connected;
    const QString address = m_address;
    m_working = true;
    emit changed();
    auto finish = [this](bool) {
        m_working = false;
        emit changed();
        refresh();
    };
    // The device is found again by its address: its object may have changed since.
    BlueZ::objects(m_options.bus, this, [this, wasConnected, address, finish](std::optional<BlueZ::Objects> objects) {
        QString path;
        for (auto it = objects.value_or(BlueZ::Objects()).cbegin(); objects && it != objects->cend(); ++it) {
            if (typed<QString>(it.value().value(QString::fromLatin1(BlueZ::deviceInterface)), "Address") == address)
                path = it.key();
        }
        // Reached when the read failed or no object has the address; finish() still has to run, or
        // m_working would block later presses.
        if (path.isEmpty()) {
            finish(false);
            return;
        }
        BlueZ::callDevice(m_options.bus, path,
                          wasConnected ? QStringLiteral("Disconnect") : QStringLiteral("Connect"), this, finish,
                          m_options.callTimeout);
    });
}
