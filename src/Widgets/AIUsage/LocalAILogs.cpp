#include "Widgets/AIUsage/LocalAILogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Support/DateFormats.h"
#include "Support/IsoDate.h"
#include "Support/NumberFormats.h"
#include "Platform/Rounding.h"
#include "Support/StrictJson.h"

namespace LocalAILogs {

namespace {

constexpr qint64 lookBackSeconds = 36000; // 10 hours
constexpr qint64 blockSeconds = 18000;    // a 5-hour session
constexpr qint64 blockSize = 1 << 20;     // read in pieces of this size
constexpr int deepestFolder = 64;
// Moments a card can show: the years 1 to 9999.
constexpr qint64 earliestMSecs = -62135596800000LL;
constexpr qint64 latestMSecs = 253402300799999LL;

QString tr(const char *text, int n = -1)
{
    return QCoreApplication::translate("LocalAILogs", text, nullptr, n);
}

bool isCancelled(const Context &context)
{
    return context.cancelled && context.cancelled->load(std::memory_order_relaxed);
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

struct LogFile
{
    QString path;
    QDateTime modified;
};

// Every regular "*.jsonl" file under the folder. Hidden names are skipped and links are not
// followed (neither to folders, which could loop, nor to files).
QList<LogFile> walk(const QString &root, const Context &context)
{
    QList<LogFile> files;
    QList<std::pair<QString, int>> folders{{root, 0}};
    while (!folders.isEmpty() && !isCancelled(context)) {
        const auto [folder, depth] = folders.takeFirst();
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            if (info.fileName().startsWith(QLatin1Char('.')) || info.isSymLink())
                continue;
            if (info.isDir()) {
                if (depth < deepestFolder)
                    folders.append({info.filePath(), depth + 1});
            } else if (info.isFile() && info.suffix() == QLatin1String("jsonl")) {
                const QDateTime modified = info.lastModified().toUTC();
                if (modified.isValid())
                    files.append({info.filePath(), modified});
            }
        }
    }
    return files;
}

// A log file opened for reading: a regular file only (never a pipe that could block), and
// not through a link.
class LogReader
{
public:
    explicit LogReader(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(m_fd);
            m_fd = -1;
        }
        m_size = m_fd >= 0 ? qint64(st.st_size) : 0;
    }
    ~LogReader()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LogReader(const LogReader &) = delete;
    LogReader &operator=(const LogReader &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    qint64 size() const { return m_size; }

    // Up to `length` bytes at `offset`; fewer at the end of the file or on an error.
    QByteArray read(qint64 offset, qint64 length) const
    {
        QByteArray data(length, Qt::Uninitialized);
        qint64 got = 0;
        while (got < length) {
            const ssize_t n = ::pread(m_fd, data.data() + got, size_t(length - got), off_t(offset + got));
            if (n <= 0)
                break;
            got += n;
        }
        data.truncate(got);
        return data;
    }

private:
    int m_fd = -1;
    qint64 m_size = 0;
};

// Calls `line` for each whole line of [start, end), in order. A line longer than `longest`
// is skipped; reading in pieces keeps at most one such line in memory.
void forEachLine(const LogReader &file, qint64 start, qint64 end, const Context &context,
                 const std::function<void(QByteArrayView)> &line)
{
    const qint64 longest = context.budget.longestLine;
    QByteArray pending;
    bool skipping = false;
    // Reading from inside the file: the piece before the first line break is someone's tail.
    if (start > 0) {
        --start; // a break just before the start means the first line is whole
        skipping = true;
    }
    for (qint64 offset = start; offset < end && !isCancelled(context);) {
        const QByteArray piece = file.read(offset, std::min(blockSize, end - offset));
        if (piece.isEmpty())
            return;
        offset += piece.size();
        qsizetype from = 0;
        while (from < piece.size()) {
            const qsizetype brk = piece.indexOf('\n', from);
            const qsizetype to = brk < 0 ? piece.size() : brk;
            if (!skipping) {
                if (pending.size() + (to - from) > longest) {
                    pending.clear();
                    skipping = true;
                } else {
                    pending.append(piece.constData() + from, to - from);
                }
            }
            if (brk < 0)
                break;
            if (!skipping && !pending.isEmpty())
                line(pending);
            pending.clear();
            skipping = false;
            from = brk + 1;
        }
    }
    // The last line of the range, unless the file was cut short.
    if (!skipping && !pending.isEmpty() && end >= file.size())
        line(pending);
}

// Calls `line` for each whole line of the last `window` bytes, last line first, until it
// returns true. Lines longer than `longest` are skipped.
void forEachLineBackwards(const LogReader &file, qint64 window, const Context &context,
                          const std::function<bool(QByteArrayView)> &line)
{
    const qint64 longest = context.budget.longestLine;
    const qint64 floor = std::max<qint64>(0, file.size() - window);
    QByteArray pending; // the start of the line that continues to the right
    bool skipping = false;
    for (qint64 offset = file.size(); offset > floor && !isCancelled(context);) {
        const qint64 from = std::max(floor, offset - blockSize);
        QByteArray piece = file.read(from, offset - from);
        if (piece.size() != offset - from)
            return;
        offset = from;
        qsizetype to = piece.size();
        while (to >= 0) {
            const qsizetype brk = to > 0 ? piece.lastIndexOf('\n', to - 1) : -1;
            const qsizetype begin = brk + 1;
            if (!skipping) {
                if (pending.size() + (to - begin) > longest) {
                    pending.clear();
                    skipping = true;
                } else {
                    pending.prepend(piece.constData() + begin, to - begin);
                }
            }
            if (brk < 0)
                break;
            if (!skipping && !pending.isEmpty() && line(pending))
                return;
            pending.clear();
            skipping = false;
            to = brk;
        }
    }
    // The first line of the file; a line cut by the window is not whole.
    if (floor == 0 && !skipping && !pending.isEmpty() && !isCancelled(context))
        line(pending);
}

bool contains(QByteArrayView line, QByteArrayView marker)
{
    return line.indexOf(marker) >= 0;
}

bool inRange(qint64 msecs)
{
    return msecs >= earliestMSecs && msecs <= latestMSecs;
}

QDateTime hourStart(const QDateTime &date, const QTimeZone &zone)
{
    // Back to the whole hour of the wall clock, which also works in zones offset by half hours.
    const QTime local = date.toTimeZone(zone).time();
    return date.addMSecs(-(qint64(local.minute()) * 60000 + local.second() * 1000 + local.msec()));
}

std::optional<CodexWindow> codexWindow(const QJsonObject &object, bool &ok)
{
    const auto used = StrictJson::number(object, QLatin1String("used_percent"));
    const auto minutes = StrictJson::integer(object, QLatin1String("window_minutes"));
    const auto resetsAt = StrictJson::number(object, QLatin1String("resets_at"));
    const auto resetsIn = StrictJson::number(object, QLatin1String("resets_in_seconds"));
    if (!used.ok() || !minutes.ok() || !resetsAt.ok() || !resetsIn.ok()) {
        ok = false;
        return std::nullopt;
    }
    return CodexWindow{used.value, minutes.value, resetsAt.value, resetsIn.value};
}

} // namespace

Folders folders(const QProcessEnvironment &environment)
{
    const QString home = environment.value(QStringLiteral("HOME"));
    const auto under = [](const QString &folder, const char *child) {
        return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(child));
    };
    Folders result;
    const QString claudeConfig = environment.value(QStringLiteral("CLAUDE_CONFIG_DIR"));
    if (!claudeConfig.isEmpty()) {
        result.claude = {under(claudeConfig, "projects")};
    } else if (!home.isEmpty()) {
        QString config = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
        if (config.isEmpty() || !QDir::isAbsolutePath(config))
            config = under(home, ".config");
        result.claude = {under(home, ".claude/projects"), under(config, "claude/projects")};
    }
    const QString codexHome = environment.value(QStringLiteral("CODEX_HOME"));
    if (!codexHome.isEmpty())
        result.codex = under(codexHome, "sessions");
    else if (!home.isEmpty())
        result.codex = under(home, ".codex/sessions");
    return result;
}

std::optional<ClaudeReply> claudeReply(QByteArrayView line)
{
    if (!contains(line, "\"output_tokens\"") || !QByteArray::fromRawData(line.data(), line.size()).isValidUtf8())
        return std::nullopt;
    const auto root = StrictJson::object(line);
    if (!root)
        return std::nullopt;
    const auto timestamp = StrictJson::text(*root, QLatin1String("timestamp"));
    const auto message = StrictJson::object(*root, QLatin1String("message"));
    if (!timestamp.ok() || !message.ok() || !timestamp.present() || !message.present())
        return std::nullopt;
    const auto id = StrictJson::text(*message.value, QLatin1String("id"));
    const auto usage = StrictJson::object(*message.value, QLatin1String("usage"));
    if (!id.ok() || !usage.ok() || !id.present() || !usage.present())
        return std::nullopt;
    qint64 tokens = 0;
    for (const char *key : {"input_tokens", "output_tokens", "cache_creation_input_tokens"}) {
        const auto count = StrictJson::integer(*usage.value, QLatin1String(key));
        if (!count.ok())
            return std::nullopt;
        tokens = saturatingAdd(tokens, count.value.value_or(0));
    }
    const auto date = IsoDate::parse(*timestamp.value, IsoDate::Fraction::Required);
    if (!date)
        return std::nullopt;
    return ClaudeReply{*id.value, *date, tokens};
}

QList<Entry> claudeEntries(const QStringList &roots, const QDateTime &since, const Context &context)
{
    // The same folder reached twice (one name a link to the other) is read once.
    QStringList canonical;
    QList<LogFile> files;
    for (const QString &root : roots) {
        const QString path = QFileInfo(root).canonicalFilePath();
        if (path.isEmpty() || canonical.contains(path))
            continue;
        canonical.append(path);
        for (const LogFile &file : walk(path, context)) {
            if (file.modified >= since)
                files.append(file);
        }
    }
    // Newest first, so that the budget goes to the replies that can still count.
    std::stable_sort(files.begin(), files.end(),
                     [](const LogFile &a, const LogFile &b) { return a.modified > b.modified; });

    QList<Entry> entries;
    QSet<QString> seen;
    qint64 left = context.budget.claudeTotal;
    for (const LogFile &file : std::as_const(files)) {
        if (left <= 0 || isCancelled(context))
            break;
        const LogReader reader(file.path);
        if (!reader.isOpen())
            continue;
        const qint64 portion = std::min({reader.size(), context.budget.claudePerFile, left});
        left -= portion;
        forEachLine(reader, reader.size() - portion, reader.size(), context, [&](QByteArrayView line) {
            const auto reply = claudeReply(line);
            if (!reply || seen.contains(reply->id))
                return;
            seen.insert(reply->id);
            entries.append({reply->date, reply->tokens});
        });
    }
    return entries;
}

std::optional<AIUsageCard> claudeCard(const QList<Entry> &entries, const QDateTime &now,
                                      const Context &context)
{
    const QDateTime cutoff = now.addSecs(-lookBackSeconds);
    const QDate today = now.toTimeZone(context.zone).date();

    qint64 todayTokens = 0;
    QList<Entry> kept;
    for (const Entry &entry : entries) {
        if (entry.date.toTimeZone(context.zone).date() == today)
            todayTokens = saturatingAdd(todayTokens, entry.tokens);
        if (entry.date >= cutoff)
            kept.append(entry);
    }
    if (kept.isEmpty())
        return std::nullopt;
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Entry &a, const Entry &b) { return a.date < b.date; });

    std::optional<QDateTime> blockStart;
    qint64 blockTokens = 0;
    qint64 replies = 0;
    for (const Entry &entry : std::as_const(kept)) {
        if (blockStart && entry.date < blockStart->addSecs(blockSeconds)) {
            blockTokens = saturatingAdd(blockTokens, entry.tokens);
            ++replies;
        } else {
            blockStart = hourStart(entry.date, context.zone);
            blockTokens = entry.tokens;
            replies = 1;
        }
    }
    const QDateTime end = blockStart->addSecs(blockSeconds);
    const QString day = compact(todayTokens, context.locale);
    if (now < end) {
        const int count = int(std::min<qint64>(replies, std::numeric_limits<int>::max()));
        return AIUsageCard{
            AIProvider::claudeCode,
            tr("Claude Code · session"),
            compact(blockTokens, context.locale) + QStringLiteral(" tok"),
            std::nullopt,
            //: %1 is the time the session's limit resets, %2 a number of tokens, such as “1.2M tok”.
            QCoreApplication::translate("LocalAILogs", "%n replies · resets %1 · %2 today", nullptr, count)
                .arg(DateFormats::shortTime(end.toTimeZone(context.zone), context.locale), day),
        };
    }
    return AIUsageCard{
        AIProvider::claudeCode,
        QStringLiteral("Claude Code"),
        tr("Idle"),
        std::nullopt,
        //: %1 is a number of tokens, such as “1.2M”.
        tr("No session in progress · %1 tokens today").arg(day),
    };
}

CodexLine codexLine(QByteArrayView line)
{
    if (!QByteArray::fromRawData(line.data(), line.size()).isValidUtf8())
        return {};
    const auto root = StrictJson::object(line);
    if (!root)
        return {};
    const auto payload = StrictJson::object(*root, QLatin1String("payload"));
    if (!payload.ok())
        return {};
    if (!payload.present())
        return {CodexLine::NoLimits, {}, {}};
    const auto limits = StrictJson::object(*payload.value, QLatin1String("rate_limits"));
    if (!limits.ok())
        return {};
    if (!limits.present())
        return {CodexLine::NoLimits, {}, {}};
    CodexLine result{CodexLine::Limits, {}, {}};
    bool ok = true;
    const auto primary = StrictJson::object(*limits.value, QLatin1String("primary"));
    const auto secondary = StrictJson::object(*limits.value, QLatin1String("secondary"));
    if (!primary.ok() || !secondary.ok())
        return {};
    if (primary.present())
        result.primary = codexWindow(*primary.value, ok);
    if (secondary.present())
        result.secondary = codexWindow(*secondary.value, ok);
    return ok ? result : CodexLine{};
}

std::optional<AIUsageCard> card(const CodexWindow &window, const QDateTime &now, const Context &context)
{
    if (!window.usedPercent)
        return std::nullopt;
    double used = *window.usedPercent;

    std::optional<QDateTime> reset;
    if (window.resetsAt || window.resetsInSeconds) {
        const double seconds = window.resetsAt ? *window.resetsAt : *window.resetsInSeconds;
        const auto msecs = roundedToInteger(seconds * 1000.0);
        if (!msecs)
            return std::nullopt;
        qint64 at = *msecs;
        if (!window.resetsAt && __builtin_add_overflow(now.toMSecsSinceEpoch(), *msecs, &at))
            return std::nullopt;
        if (!inRange(at))
            return std::nullopt;
        reset = QDateTime::fromMSecsSinceEpoch(at, QTimeZone::utc());
    }

    QString label;
    if (!window.windowMinutes || *window.windowMinutes < 1)
        label = tr("limit");
    else if (*window.windowMinutes > 1439)
        label = tr("weekly");
    else
        //: %1 is a number of hours, the length of a usage-limit window, as in “Codex · 5h”.
        label = tr("%1h").arg(*window.windowMinutes / 60);

    if (reset && *reset <= now)
        used = 0;
    const auto percent = roundedToInteger(used);
    if (!percent)
        return std::nullopt;

    QString detail;
    if (reset)
        //: %1 is when the limit resets: a time to come, such as “in 2h 5m” or “Mon 14:00”.
        detail = *reset > now ? tr("resets %1").arg(relative(*reset, now, context)) : tr("reset");
    return AIUsageCard{AIProvider::codex, QStringLiteral("Codex · ") + label,
                       QString::number(*percent) + QLatin1Char('%'), used / 100.0, detail};
}

QList<AIUsageCard> codexCards(const QString &folder, const QDateTime &now, const Context &context)
{
    if (folder.isEmpty())
        return {};
    QList<LogFile> files = walk(folder, context);
    std::stable_sort(files.begin(), files.end(),
                     [](const LogFile &a, const LogFile &b) { return a.modified > b.modified; });
    if (files.size() > context.budget.codexFiles)
        files.resize(std::max(0, context.budget.codexFiles));

    for (const LogFile &file : std::as_const(files)) {
        const LogReader reader(file.path);
        if (!reader.isOpen())
            continue;
        std::optional<CodexLine> found;
        forEachLineBackwards(reader, context.budget.codexPerFile, context, [&](QByteArrayView line) {
            if (!contains(line, "\"rate_limits\""))
                return false;
            const CodexLine decoded = codexLine(line);
            if (decoded.kind != CodexLine::Limits)
                return false;
            found = decoded;
            return true;
        });
        if (!found)
            continue;
        // The newest record decides, even when it gives no card.
        QList<AIUsageCard> cards;
        for (const auto &window : {found->primary, found->secondary}) {
            if (window) {
                if (auto made = card(*window, now, context))
                    cards.append(*made);
            }
        }
        return cards;
    }
    return {};
}

QString compact(qint64 count, const QLocale &locale)
{
    return NumberFormats::compact(count, locale);
}

QString relative(const QDateTime &date, const QDateTime &now, const Context &context)
{
    const qint64 minutes = now.secsTo(date) / 60;
    if (minutes <= 59)
        //: %1 is a number of minutes.
        return tr("in %1m").arg(minutes);
    if (minutes <= 1439)
        //: %1 is a number of hours, %2 of minutes.
        return tr("in %1h %2m").arg(minutes / 60).arg(minutes % 60);
    return DateFormats::withSkeleton("EEEjmm", date.toTimeZone(context.zone), context.locale);
}

QList<AIUsageCard> claudeCode(const Folders &folders, const QDateTime &now, const Context &context)
{
    const QDateTime cutoff = now.addSecs(-lookBackSeconds);
    const QDateTime dayStart = now.toTimeZone(context.zone).date().startOfDay(context.zone);
    const QDateTime since = dayStart.isValid() ? std::min(cutoff, dayStart) : cutoff;
    const auto made = claudeCard(claudeEntries(folders.claude, since, context), now, context);
    return made ? QList<AIUsageCard>{*made} : QList<AIUsageCard>{};
}

QList<AIUsageCard> codex(const Folders &folders, const QDateTime &now, const Context &context)
{
    return codexCards(folders.codex, now, context);
}

} // namespace LocalAILogs
