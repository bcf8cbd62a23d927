/*
 * Holds the latest public address, country, latency and local address, and builds the tile's and
 * panel's texts from them on request. Polls and path reports both lead to refresh(), which
 * publishes the local address at once and sends a web request; its reply fills or clears the other
 * three values. refresh() and its replies share m_generation, which tells a current reply from an
 * overtaken one. The stored values change together with a changed() signal, on which the bound
 * properties depend.
 */
#include "Widgets/NetworkInfo/NetworkInfoService.h"

#include <QElapsedTimer>
#include <QPointer>

#include "Platform/ClipboardWriter.h"
#include "Platform/PathMonitor.h"
#include "Preferences.h"
#include "Support/Demo.h"
#include "Support/Endpoints.h"
#include "Support/ReadFailures.h"
#include "Widgets/NetworkInfo/CountryFlag.h"
#include "Widgets/NetworkInfo/LocalAddress.h"
#include "Widgets/NetworkInfo/TraceText.h"

Q_LOGGING_CATEGORY(lcNetworkInfo, "tamsel.networkinfo")

NetworkInfoService::NetworkInfoService(Options options, QObject *parent)
    : Service(ServiceKey::networkInfo, options.prefs ? options.prefs : &Preferences::shared(), parent, Starts::byTile)
    , m_options(std::move(options))
    , m_http(m_options.http ? *m_options.http : HttpClient::shared())
    , m_monitor(m_options.monitor)
    , m_samples(m_options.samples.value_or(sampleMode()))
{
    // Filled in once here, so refresh() can call it without a check.
    if (!m_options.localAddress)
        m_options.localAddress = &LocalAddress::current;
    // Only a monitor made here gets this object as its parent; one passed in stays with its owner.
    if (!m_monitor)
        m_monitor = new SystemPathMonitor(this);
    setPollInterval(m_options.interval, FirstPoll::onStart);
}

NetworkInfoService::~NetworkInfoService() = default;

bool NetworkInfoService::sampleMode()
{
    return Demo::isOn() && !Endpoints::isOverridden(Endpoints::networkTrace);
}

QUrl NetworkInfoService::traceUrl()
{
    return HttpClient::buildUrl(Endpoints::base(Endpoints::networkTrace), QStringLiteral("/cdn-cgi/trace"));
}


void NetworkInfoService::onStart()
{
    m_reports = connect(m_monitor, &PathMonitor::report, this, &NetworkInfoService::onPathReport);
    // The monitor is started once and the flag stays set over later stops, so a restart renews
    // only the connection. Connecting first means a report sent from within start() is received.
    if (!m_watching) {
        m_watching = true;
        m_monitor->start();
    }
}

void NetworkInfoService::onStop()
{
    disconnect(m_reports);
}

void NetworkInfoService::onPathReport(bool satisfied)
{
    if (m_isOnline != satisfied) {
        m_isOnline = satisfied;
        emit changed();
    }
    // Every report looks again, changed or not.
    refresh();
}

void NetworkInfoService::refresh()
{
    // Earlier lookups still in flight run on, but only this one may publish.
    const quint64 generation = ++m_generation;
    if (m_samples) {
        m_publicIP = QStringLiteral("203.0.113.42");
        m_countryCode = QStringLiteral("IT");
        m_latency = 18;
        m_localIP = QString::fromLatin1(demoLocalAddress);
        emit changed();
        return;
    }

    // The local address needs no web answer, so it is shown first. The public values of the last
    // lookup stay in place until the new reply arrives.
    m_localIP = m_options.localAddress();
    emit changed();

    const QUrl url = traceUrl();
    if (!url.isValid() || url.isEmpty())
        return;
    HttpRequest request;
    request.url = url;
    request.deadline = m_options.deadline;
    request.maxBodySize = maxBody;
    // Shared, because the clock must outlive this function and is still read when the reply comes.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    m_http.send(request, this, [this, generation, clock](const HttpResponse &response) {
        // If lookup 4 is still running when lookup 5 starts, its reply finds m_generation at 5 and
        // is dropped, even when it arrives last.
        if (generation != m_generation)
            return;
        // Any status will do: what matters is the body that came with it.
        const std::optional<TraceText::Answer> answer =
            response.answered() ? TraceText::read(response.body) : std::nullopt;
        // A failed lookup wipes the earlier result, so an old address is not shown as the current
        // one.
        if (!ReadFailures::answer(lcNetworkInfo(), QStringLiteral("address lookup"), response, answer.has_value())) {
            clearLookup();
            return;
        }
        m_latency = clock->elapsed();
        m_publicIP = answer->ip;
        m_countryCode = answer->loc;
        emit changed();
    });
}

void NetworkInfoService::clearLookup()
{
    // m_localIP stays, as it does not come from the web lookup.
    m_publicIP.reset();
    m_countryCode.reset();
    m_latency.reset();
    emit changed();
}

void NetworkInfoService::copy(const QString &text) const
{
    ClipboardWriter::shared().setText(text);
}

QString NetworkInfoService::flag() const
{
    return CountryFlag::flag(m_countryCode);
}

std::optional<QString> NetworkInfoService::countryName() const
{
    return CountryFlag::name(m_countryCode, m_options.locale);
}

QString NetworkInfoService::tileFlag() const
{
    // Tied to the address, not the code: an answer with a country but no address still shows the
    // globe.
    return m_publicIP ? flag() : CountryFlag::globe();
}

QString NetworkInfoService::headline() const
{
    // A known address wins over the path state, so it stays in the headline after the path is lost
    // until a lookup fails.
    if (m_publicIP)
        return *m_publicIP;
    return m_isOnline ? tr("Checking…") : tr("Offline");
}

QString NetworkInfoService::latencyText() const
{
    //: %1 is a number of milliseconds.
    return m_latency ? tr("%1 ms").arg(*m_latency) : QString();
}

QString NetworkInfoService::detailLine() const
{
    // Joining a list keeps the separator out when a part is missing: "Italy · 18 ms", or just "18
    // ms".
    QStringList parts;
    if (const auto name = countryName())
        parts.append(*name);
    if (m_latency)
        parts.append(latencyText());
    return parts.join(QStringLiteral(" · "));
}

QString NetworkInfoService::countryText() const
{
    // Without a name the text is empty, never a lone flag or globe.
    const auto name = countryName();
    return name ? flag() + u' ' + *name : QString();
}

QString NetworkInfoService::note() const
{
    const QString vpn = tr("With a VPN on, you see the VPN's address and country.");
    if (Endpoints::isOverridden(Endpoints::networkTrace)) {
        const QUrl base = Endpoints::base(Endpoints::networkTrace);
        //: %1 is a web server's host name; the whole is its web address.
        return tr("Your address comes from the trace page at %1/cdn-cgi/trace.").arg(base.host()) + u' ' + vpn;
    }
    return tr("Your address comes from Cloudflare's trace page at www.cloudflare.com/cdn-cgi/trace.") + u' ' + vpn;
}
