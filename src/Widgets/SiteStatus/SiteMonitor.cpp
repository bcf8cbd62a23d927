/*
 * Checks a list of web sites one at a time and reports changes. checkAll() takes a copy of the
 * list and step() walks it: check() probes one address, records the result, posts a notification
 * if the state flipped, and then calls back into step() for the next. add() uses the same check()
 * for a single site. Because probes end later, each listed address carries a generation number, by
 * which check() tells whether its answer still counts.
 */
#include "Widgets/SiteStatus/SiteMonitor.h"

#include <QJSEngine>
#include <QUrl>

#include <limits>

#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Support/DateFormats.h"
#include "Support/Demo.h"
#include "Support/Notifier.h"
#include "Widgets/SiteStatus/SiteAddress.h"

namespace {

// The statuses by which a server may refuse HEAD itself though the page is fine. Others, such as
// 404, are taken as the answer with no second request.
bool wantsGet(int status)
{
    return status == 403 || status == 405 || status == 501;
}

// Call only when the response was answered, as the status is dereferenced unchecked.
SiteMonitor::Result decided(const HttpResponse &response)
{
    return SiteMonitor::answered(*response.status, qint64(response.elapsed.count()));
}

} // namespace

// Progress of one pass over the sites. The pending callback holds it by shared pointer, so it
// lives until the last step lets go.
struct SiteMonitor::Run
{
    QStringList sites;
    qsizetype next = 0;
};

// The base class is initialised first, so it reads options.prefs before the options are moved into
// m_options. The later members must read m_options, not the moved-from parameter.
SiteMonitor::SiteMonitor(Options options, QObject *parent)
    : Service(ServiceKey::siteMonitor, options.prefs ? options.prefs : &Preferences::shared(), parent, Starts::byTile)
    , m_options(std::move(options))
    , m_storedSites(this, m_options.defaults ? *m_options.defaults : UserDefaults::standard(), sitesKey)
    , m_http(m_options.http ? *m_options.http : HttpClient::shared())
    , m_samples(m_options.samples.value_or(Demo::isOn()))
{
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentDateTime(); };
    m_sites = m_storedSites.get();
    // Numbers start at 1, which leaves 0, what the hash gives for an unknown address, to mean "not
    // listed".
    for (const QString &site : std::as_const(m_sites))
        m_generations.insert(site, ++m_nextGeneration);
    setPollInterval(m_options.interval, FirstPoll::onStart);
}

SiteMonitor::~SiteMonitor() = default;

std::optional<QStringList> SiteMonitor::SitesCodec::read(UserDefaults &d, const QString &key)
{
    return SiteAddress::fromStored(d.value(key));
}

QStringList SiteMonitor::sampleSites()
{
    return {QStringLiteral("https://www.debian.org"), QStringLiteral("https://www.wikipedia.org"),
            QStringLiteral("https://www.openstreetmap.org")};
}

QDateTime SiteMonitor::now() const
{
    return m_options.now();
}

Notifier &SiteMonitor::notifier() const
{
    return m_options.notifier ? *m_options.notifier : Notifier::shared();
}


void SiteMonitor::checkAll()
{
    if (m_samples) {
        const QStringList samples = sampleSites();
        // Paired with sampleSites() by index, so the two must keep the same length and order.
        const Result sampleResults[] = {{true, 200, 142}, {true, 200, 210}, {true, 200, 96}};
        m_results.clear();
        for (qsizetype i = 0; i < samples.size(); ++i)
            m_results.insert(samples[i], sampleResults[i]);
        m_lastCheck = now();
        emit changed();
        emit runFinished();
        return;
    }
    auto run = std::make_shared<Run>();
    // A copy, so edits during the run cannot shift the index. A site added meanwhile is checked by
    // add() itself.
    run->sites = m_sites;
    step(run);
}

void SiteMonitor::step(const std::shared_ptr<Run> &run)
{
    // A site removed since the run began has nothing left to check.
    while (run->next < run->sites.size() && !m_sites.contains(run->sites[run->next]))
        ++run->next;
    if (run->next >= run->sites.size()) {
        m_lastCheck = now();
        emit changed();
        emit runFinished();
        return;
    }
    // The index moves on before the check starts, so the callback finds the next site.
    const QString address = run->sites[run->next++];
    check(address, [this, run] { step(run); });
}

// Calls done once the probe has ended, whether or not its result was kept; a run relies on this to
// go on.
void SiteMonitor::check(const QString &address, std::function<void()> done)
{
    const quint64 generation = m_generations.value(address);
    probe(m_http, address, m_options.attemptDeadline, this,
          [this, address, generation, done = std::move(done)](const Result &result) {
              // Removed, or removed and added again, while it was probed: not this check's to tell.
              if (m_generations.value(address) != generation || !m_sites.contains(address)) {
                  // The result is dropped, but the run must still continue. For example, a site at
                  // 4 that was removed and added again is now at 5, and the answer for 4 is
                  // ignored.
                  done();
                  return;
              }
              // Read before the insert below overwrites it. A first result has no previous one, so
              // it posts no notification, even when the site is down.
              const std::optional<bool> previous =
                  m_results.contains(address) ? std::optional<bool>(m_results.value(address).isUp) : std::nullopt;
              m_results.insert(address, result);
              emit changed();
              const QString host = SiteAddress::host(address);
              const QUrl link(address, QUrl::StrictMode);
              if (previous && *previous && !result.isUp) {
                  //: %1 is a web site's host name, such as example.com.
                  notifier().post(QStringLiteral("site-down-") + address, tr("%1 is down").arg(host),
                                  //: %1 is a web address.
                                  tr("Tamsel couldn't reach %1. It checks again every 5 minutes.").arg(address),
                                  link);
              } else if (previous && !*previous && result.isUp) {
                  //: %1 is a web site's host name, such as example.com.
                  notifier().post(QStringLiteral("site-up-") + address, tr("%1 is back up").arg(host), address, link);
              }
              done();
          });
}

void SiteMonitor::probe(HttpClient &http, const QString &address, std::chrono::milliseconds deadline,
                        QObject *context, ProbeDone done)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty()) {
        // Queued so that the callback never runs inside probe(), just as with a real request; Qt
        // drops it if the context is destroyed first.
        QMetaObject::invokeMethod(context, [done = std::move(done)] { done(Result{}); }, Qt::QueuedConnection);
        return;
    }
    HttpRequest request;
    request.url = url;
    request.deadline = deadline;
    request.keepBody = false;
    request.maxBodySize = std::numeric_limits<qint64>::max();
    // A probe carries nothing secret, so it may follow a site to another host, never off https.
    request.redirects = HttpRequest::Redirects::HttpsOnly;
    request.maxRedirects = 5;

    // Both requests share these settings, so each has the full deadline to itself: with 10
    // seconds, a silent site may take about 20.
    HttpRequest head = request;
    head.method = HttpRequest::Method::Head;
    // The client is captured by reference and must outlive the HEAD request. The lambda is mutable
    // so that done can be moved on into the GET callback.
    http.send(head, context, [&http, request, context, done = std::move(done)](const HttpResponse &answer) mutable {
        if (answer.answered() && !wantsGet(*answer.status)) {
            done(decided(answer));
            return;
        }
        http.send(request, context, [done = std::move(done)](const HttpResponse &response) {
            // The time kept is that of the GET alone. With no answer the result stays empty, which
            // detail() shows as "Unreachable".
            done(response.answered() ? decided(response) : Result{});
        });
    });
}

SiteMonitor::Result SiteMonitor::answered(int status, qint64 milliseconds)
{
    // A refusal keeps its status: 404 gives a site that is down with code 404, shown as "Error
    // 404".
    return {status >= 200 && status <= 399, status, milliseconds};
}

void SiteMonitor::store()
{
    m_storedSites.set(m_sites);
}

bool SiteMonitor::add(const QString &typed)
{
    const std::optional<QString> address = SiteAddress::normalise(typed);
    if (!address)
        return false;
    // Already listed counts as success, but starts no new check.
    if (m_sites.contains(*address))
        return true;
    m_sites.append(*address);
    // The generation must be in place before check() reads it, or the result would be dropped as
    // outdated.
    m_generations.insert(*address, ++m_nextGeneration);
    store();
    emit changed();
    check(*address, [] {});
    return true;
}

void SiteMonitor::remove(const QString &address)
{
    m_sites.removeAll(address);
    // Forgetting the result means that a site added again starts afresh, with no earlier state to
    // compare. Dropping its generation disowns a probe still under way.
    m_results.remove(address);
    m_generations.remove(address);
    store();
    emit changed();
}

std::optional<SiteMonitor::Result> SiteMonitor::result(const QString &address) const
{
    const auto it = m_results.constFind(address);
    return it == m_results.cend() ? std::nullopt : std::optional<Result>(*it);
}

QStringList SiteMonitor::listed() const
{
    return m_samples ? sampleSites() : m_sites;
}

QString SiteMonitor::detail(const std::optional<Result> &result)
{
    if (!result)
        return tr("Checking…");
    // A site that is down may have a time as well, so isUp is tested first; otherwise a 503 would
    // show its milliseconds.
    if (result->isUp && result->milliseconds)
        //: %1 is a number of milliseconds.
        return tr("%1 ms").arg(*result->milliseconds);
    if (result->code)
        //: %1 is an HTTP status number, such as 503.
        return tr("Error %1").arg(*result->code);
    return tr("Unreachable");
}

QVariantList SiteMonitor::rows() const
{
    QVariantList rows;
    for (const QString &address : listed()) {
        const std::optional<Result> found = result(address);
        const QString state = !found ? QStringLiteral("none") : found->isUp ? QStringLiteral("up") : QStringLiteral("down");
        rows.append(QVariantMap{{QStringLiteral("address"), address},
                                {QStringLiteral("host"), SiteAddress::host(address)},
                                {QStringLiteral("state"), state},
                                {QStringLiteral("detail"), detail(found)}});
    }
    return rows;
}

int SiteMonitor::downCount() const
{
    int down = 0;
    for (const QString &address : listed()) {
        // A site with no result yet is not counted as down.
        if (const auto found = result(address); found && !found->isUp)
            ++down;
    }
    return down;
}

QString SiteMonitor::summary() const
{
    const int down = downCount();
    return down > 0 ? tr("%n down", nullptr, down) : tr("All %n up", nullptr, listedCount());
}

QString SiteMonitor::checkedLine() const
{
    // Set only when a whole run ends; the single check after add() leaves it alone.
    if (!m_lastCheck)
        return tr("Checking…");
    //: %1 is the time of the last check.
    return tr("Checked %1").arg(DateFormats::shortTime(*m_lastCheck, m_options.locale));
}
