#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <atomic>
#include <optional>

#include "Widgets/AIUsage/AIUsageCard.h"

// Usage cards from the logs that two coding tools keep under the home folder: Claude Code's
// replies (tokens of the current 5-hour session and of the day) and the rate-limit windows
// Codex last recorded. Read only, on a worker thread; every failure means less data.
//
// The reading is bounded: no file is read whole, no line is kept past a fixed size, folder
// links are not followed, and a refresh reads at most a fixed amount in all.
namespace LocalAILogs {

struct Folders
{
    QStringList claude; // searched in one pass, with one set of seen replies
    QString codex;
};

// $CLAUDE_CONFIG_DIR/projects, else ~/.claude/projects and $XDG_CONFIG_HOME/claude/projects;
// $CODEX_HOME/sessions, else ~/.codex/sessions. Home is $HOME.
Folders folders(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

struct Budget
{
    qint64 claudePerFile = 64LL << 20;  // the end of each file, where recent replies are
    qint64 claudeTotal = 256LL << 20;
    qint64 codexPerFile = 32LL << 20;   // scanned back from the end
    int codexFiles = 5;
    qint64 longestLine = 8LL << 20;     // longer lines are skipped
};

// Where the cards are made: the user's zone and locale, unless a test fixes them.
struct Context
{
    QTimeZone zone = QTimeZone::systemTimeZone();
    QLocale locale;
    Budget budget;
    // Set from another thread to end a read early (at quit).
    const std::atomic<bool> *cancelled = nullptr;
};

// One logged Claude Code reply.
struct ClaudeReply
{
    QString id;
    QDateTime date;
    qint64 tokens = 0; // input + output + cache-creation, held at the 64-bit limits
};

struct Entry
{
    QDateTime date;
    qint64 tokens = 0;
};

// A Claude Code log line: the reply it records, or nothing for any other line.
std::optional<ClaudeReply> claudeReply(QByteArrayView line);

// The replies of the log files changed at or after `since`, each message id once.
QList<Entry> claudeEntries(const QStringList &folders, const QDateTime &since, const Context &context);

// The session card of these replies at `now`: the current 5-hour block, or idle; nothing
// without a reply in the last 10 hours.
std::optional<AIUsageCard> claudeCard(const QList<Entry> &entries, const QDateTime &now,
                                      const Context &context);

struct CodexWindow
{
    std::optional<double> usedPercent;
    std::optional<qint64> windowMinutes;
    std::optional<double> resetsAt;        // seconds since 1970 UTC
    std::optional<double> resetsInSeconds; // after the moment of reading
};

struct CodexLine
{
    enum Kind {
        Undecodable, // not JSON, or a listed field of another type
        NoLimits,    // no payload or no rate limits
        Limits,
    };
    Kind kind = Undecodable;
    std::optional<CodexWindow> primary;
    std::optional<CodexWindow> secondary;
};

CodexLine codexLine(QByteArrayView line);

// The card of one rate-limit window; nothing without a usage figure, or with a figure or
// reset moment out of range.
std::optional<AIUsageCard> card(const CodexWindow &window, const QDateTime &now, const Context &context);

// The windows of the newest rate-limit line in the newest session files.
QList<AIUsageCard> codexCards(const QString &folder, const QDateTime &now, const Context &context);

// "950", "1.2K", "2M".
QString compact(qint64 count, const QLocale &locale = QLocale());
// How long until `date`: "in 5m", "in 1h 30m", or the weekday and time from a day on.
QString relative(const QDateTime &date, const QDateTime &now, const Context &context);

// What the usage service asks for: zero or one Claude Code card, zero to two Codex cards.
QList<AIUsageCard> claudeCode(const Folders &folders, const QDateTime &now, const Context &context);
QList<AIUsageCard> codex(const Folders &folders, const QDateTime &now, const Context &context);

} // namespace LocalAILogs
