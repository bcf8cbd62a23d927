/*
 * Measures how long each application is in front and ranks applications to suggest, from that time
 * and the desktop's own usage records. After start(), window and resolver signals reach
 * activeWindowChanged(), which passes a change of application to switched(); that books the
 * elapsed seconds and saves the totals. stop() books the stretch still running.
 * refreshSuggestions() waits for the desktop's records where needed, then rankNow() collects the
 * inputs and hands them to rank() through offThread().
 */
#include "Widgets/Apps/AppUsage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include "Platform/DesktopEntryCatalogue.h"
#include "Platform/DesktopWindows.h"
#include "Platform/OffThread.h"
#include "Platform/WindowAppResolver.h"
#include "Support/DateFormats.h"
#include "Widgets/Apps/AppsPrefs.h"
#include "Widgets/Apps/DesktopAppUsage.h"

namespace {

constexpr int kMaxSuggestions = 12;

} // namespace

// Looks up by the entry's id, whereas tracked time is keyed by identity. Without a record, rank()
// goes on with zero uses and no date.
std::optional<AppMetadata::Record> RecordedAppMetadata::record(const AppEntry &app) const
{
    if (!m_uses)
        return std::nullopt;
    const auto found = m_uses->constFind(app.id);
    return found == m_uses->cend() ? std::nullopt : std::optional<Record>(*found);
}

AppUsageTracker &AppUsageTracker::shared()
{
    // Lives for the process; reachable, so never reported as a leak.
    static AppUsageTracker *instance = new AppUsageTracker(AppsPrefs::shared(), &DesktopWindows::shared(),
                                                           &WindowAppResolver::shared(), &AppUsageTracker::bootClock);
    return *instance;
}

// Starts from the saved totals, so new time adds to that of earlier runs. Nothing is counted until
// start() connects the signals.
AppUsageTracker::AppUsageTracker(AppsPrefs &prefs, DesktopWindows *windows, WindowAppResolver *resolver,
                                 Clock clock, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_windows(windows)
    , m_resolver(resolver)
    , m_clock(std::move(clock))
    , m_folders(DesktopEntryCatalogue::applicationFolders())
    , m_activeSeconds(prefs.activeSeconds())
{
}

// Seconds since boot, suspend included. Setting the wall clock does not move it, so the difference
// of two readings is a true duration.
double AppUsageTracker::bootClock()
{
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

std::optional<QString> AppUsageTracker::currentPath() const
{
    return m_current ? std::optional<QString>(m_current->path) : std::nullopt;
}

void AppUsageTracker::start()
{
    // A second call would connect the signals twice.
    if (m_started)
        return;
    m_started = true;
    connect(m_windows, &DesktopWindows::activeWindowChanged, this, &AppUsageTracker::activeWindowChanged);
    // A catalogue that arrives later may place the window in front after all.
    connect(m_resolver, &WindowAppResolver::changed, this, &AppUsageTracker::activeWindowChanged);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &AppUsageTracker::stop);
    // The window already in front sends no signal, so its stretch begins here.
    activeWindowChanged();
}

void AppUsageTracker::activeWindowChanged()
{
    // No active window tells nothing about the application in front.
    const auto id = m_windows->activeWindow();
    if (!id)
        return;
    // The active id may have no window in the list; the stretch under way then simply goes on.
    const auto window = m_windows->window(*id);
    if (!window)
        return;
    const QString entry = m_resolver->entryFor(*window);
    // A window that belongs to no known entry gives nullopt, with which switched() ends the count,
    // so its time is credited to nobody.
    const std::optional<QString> app = entry.isEmpty() ? std::nullopt : std::optional<QString>(entry);
    // Moving between windows of one application ends here, and its stretch runs on uncut.
    if (m_lastApp && *m_lastApp == app)
        return;
    m_lastApp = app;
    switched(app);
}

void AppUsageTracker::switched(const std::optional<QString> &path)
{
    const double now = m_clock();
    // The time goes to the application being left: in front since 100 and left at 160, it gains 60
    // seconds. A clock that steps back adds nothing rather than taking time away.
    if (m_current)
        m_activeSeconds[m_current->path] += std::max(0.0, now - m_current->since);
    if (path)
        m_current = Current{*path, now};
    else
        m_current.reset();
    save();
}

void AppUsageTracker::stop()
{
    if (!m_current)
        return;
    const double now = m_clock();
    m_activeSeconds[m_current->path] += std::max(0.0, now - m_current->since);
    // The stretch restarts at this moment, so a second stop() adds only what has passed since, not
    // the same seconds again.
    m_current->since = now;
    save();
}

void AppUsageTracker::save()
{
    m_prefs.setActiveSeconds(m_activeSeconds);
}

QString AppUsageTracker::activeText(double seconds)
{
    // The upper bound keeps the conversion to a 64-bit integer in range.
    const qint64 whole = qint64(std::clamp(seconds, 0.0, 9e15));
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole % 3600 / 60;
    UErrorCode status = U_ZERO_ERROR;
    icu::MeasureFormat format(DateFormats::icuLocale(QLocale()), UMEASFMT_WIDTH_NARROW, status);
    icu::Measure measures[2] = {
        icu::Measure(icu::Formattable(int64_t(hours)), icu::MeasureUnit::createHour(status), status),
        icu::Measure(icu::Formattable(int64_t(minutes)), icu::MeasureUnit::createMinute(status), status),
    };
    // Picks the part of the array to print, leaving out zero units: 7500 seconds give 2 hours and
    // 5 minutes, 3600 only the hour, 300 only the minutes. Below 60 seconds the count is 0; rank()
    // asks for this text only from 60 up.
    const int first = hours ? 0 : 1;
    const int count = (hours ? 1 : 0) + (minutes ? 1 : 0);
    icu::UnicodeString out;
    icu::FieldPosition position;
    format.formatMeasures(measures + first, count, out, position, status);
    // ICU calls do nothing once the status holds an error, so one check at the end covers them
    // all.
    return U_SUCCESS(status) ? DateFormats::fromIcu(out) : QString();
}

QString AppUsageTracker::activeDetail(double seconds)
{
    //: %1 is a duration, such as “2 h 5 min”.
    return QCoreApplication::translate("AppUsageTracker", "Active %1").arg(activeText(seconds));
}

QString AppUsageTracker::openedDetail(qint64 uses)
{
    // A template argument inside the call makes lupdate's parser loop forever.
    const int count = int(std::clamp<qint64>(uses, 0, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("AppUsageTracker", "Opened %n times", nullptr, count);
}

// Works only on its arguments and no member, so it can run off the tracker's thread.
QList<AppSuggestion> AppUsageTracker::rank(const QHash<QString, double> &tracked, const QSet<QString> &excluding,
                                           const RankInputs &inputs)
{
    // Candidates by identity; the first place an application is found wins.
    QList<AppEntry> candidates;
    QSet<QString> seen;
    const auto add = [&](const AppEntry &app) {
        if (seen.contains(app.identity))
            return;
        seen.insert(app.identity);
        candidates.append(app);
    };
    for (const AppEntry &app : DesktopEntryCatalogue::scan(inputs.folders, inputs.language))
        add(app);
    // Applications used from elsewhere count while their entry is still there.
    QStringList paths = tracked.keys();
    // A hash has no fixed key order; sorting keeps the order of equal scores the same from run to
    // run.
    paths.sort();
    for (const QString &path : std::as_const(paths)) {
        if (!DesktopEntryCatalogue::isEntryPath(path) || seen.contains(path))
            continue;
        if (const auto app = DesktopEntryCatalogue::read(path, inputs.language))
            add(*app);
    }

    QList<AppSuggestion> out;
    for (const AppEntry &app : std::as_const(candidates)) {
        if (!app.isSuggestable() || excluding.contains(app.identity) || DesktopEntryCatalogue::isOwnEntry(app.identity))
            continue;
        const double s = tracked.value(app.identity, 0);
        qint64 uses = 0;
        std::optional<QDateTime> last;
        if (inputs.metadata) {
            if (const auto record = inputs.metadata->record(app)) {
                uses = record->count.value_or(0);
                last = record->lastUsed;
            }
        }
        double recency = 0;
        if (last && last->isValid() && inputs.now.isValid()) {
            const double days = double(last->msecsTo(inputs.now)) / 1000.0 / 86400.0;
            // Use within a day gives 30 points, within a week 15, within 30 days 5, and older use
            // none.
            recency = days < 1 ? 30 : days < 7 ? 15 : days < 30 ? 5 : 0;
        }
        // Opens give at most 100 points, since they are capped at 500; each minute in front gives
        // one, without a cap. For example 40 opens, 600 seconds and a last use 3 days ago make 8 +
        // 10 + 15 = 33.
        const double score = double(std::min<qint64>(uses, 500)) / 5.0 + s / 60.0 + recency;
        // Written as a negation so that a score that is not a number is dropped along with zero.
        if (!(score > 0))
            continue;
        QString detail;
        // One reason is shown: a minute or more in front comes first, then the date of last use,
        // then the number of opens.
        if (s >= 60)
            detail = activeDetail(s);
        else if (!last || !last->isValid())
            detail = openedDetail(uses);
        else
            //: %1 is a relative time, such as “2 days ago”.
            detail = QCoreApplication::translate("AppUsageTracker", "Last used %1").arg(DateFormats::relative(*last, inputs.now));
        out.append({app.path, score, detail});
    }
    // Stable, so equal scores keep the order of the candidates: those from the folders first, then
    // the paths sorted above.
    std::stable_sort(out.begin(), out.end(), [](const AppSuggestion &a, const AppSuggestion &b) {
        return a.score > b.score;
    });
    if (out.size() > kMaxSuggestions)
        out.resize(kMaxSuggestions);
    return out;
}

void AppUsageTracker::refreshSuggestions()
{
    // Metadata held by the tracker itself needs no waiting.
    if (m_metadata) {
        rankNow();
        return;
    }
    DesktopAppUsage &desktop = DesktopAppUsage::shared();
    // A stopped service would send no answer to wait for, and current records need no new read.
    if (!desktop.isRunning() || desktop.isCurrent()) {
        rankNow();
        return;
    }
    // The records are on their way (the apps tile just came onto the bar): rank with them.
    if (!m_rankPending) {
        // Calls made during the wait share this one connection and timer.
        m_rankPending = true;
        // Runs for the finished read and for the timer; whichever comes first ranks, and rankNow()
        // clears the flag for the other.
        const auto rankIfPending = [this] {
            if (m_rankPending)
                rankNow();
        };
        connect(&desktop, &DesktopAppUsage::readFinished, this, rankIfPending, Qt::SingleShotConnection);
        // A read that never ends (a stopped service drops its answer) must not hold the list back.
        QTimer::singleShot(5000, this, rankIfPending);
    }
}

void AppUsageTracker::rankNow()
{
    m_rankPending = false;
    QSet<QString> pinned;
    for (const QUrl &app : AppsPrefs::shared().pinnedApps())
        pinned.insert(DesktopEntryCatalogue::identity(app.toLocalFile()));
    const auto metadata = m_metadata ? m_metadata : std::make_shared<RecordedAppMetadata>(DesktopAppUsage::shared().uses());
    RankInputs inputs{m_folders, metadata, QDateTime::currentDateTime(), QLocale().name()};
    // The worker gets its own copy of the totals, so counting can go on meanwhile. The stretch of
    // the application now in front is missing from it until the next switch or stop() books it.
    offThread(
        this, [tracked = m_activeSeconds, pinned, inputs] { return rank(tracked, pinned, inputs); },
        [this](QList<AppSuggestion> ranked) {
            m_suggestions = std::move(ranked);
            emit suggestionsChanged();
        });
}
