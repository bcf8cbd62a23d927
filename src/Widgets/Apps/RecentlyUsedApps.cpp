/*
 * Reads the applications out of a recently used files list and places them on installed desktop
 * entries. parse sums the XML entries per pair of name and exec, and resolve then looks each pair
 * up by desktop id, by program and by display name, summing once more per desktop id. Both steps
 * add counts through addCapped and keep the later of two times. program reduces a command line to
 * a bare file name for both sides of the comparison, so recorded commands and Exec lines meet in
 * the same form.
 */
#include "Widgets/Apps/RecentlyUsedApps.h"

#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <limits>

#include "Platform/DesktopEntry.h"
#include "Platform/DesktopEntryCatalogue.h"
#include "Support/StrictNumber.h"

namespace RecentlyUsedApps {

namespace {

constexpr QLatin1String kBookmarkNamespace("http://www.freedesktop.org/standards/desktop-bookmarks");

// Stops at the largest qint64 instead of overflowing. b must not be negative, or the subtraction
// itself would overflow; parse keeps to that by turning bad counts into 0.
qint64 addCapped(qint64 a, qint64 b)
{
    return a > std::numeric_limits<qint64>::max() - b ? std::numeric_limits<qint64>::max() : a + b;
}

// A modified attribute decides alone: if it is present but unreadable, there is no time, even with
// a valid timestamp beside it.
std::optional<QDateTime> when(const QXmlStreamAttributes &attributes)
{
    const QString modified = attributes.value(QLatin1String("modified")).toString();
    if (!modified.isEmpty()) {
        const QDateTime time = QDateTime::fromString(modified, Qt::ISODateWithMs);
        return time.isValid() ? std::optional<QDateTime>(time) : std::nullopt;
    }
    if (const auto seconds = StrictNumber::parseInteger(attributes.value(QLatin1String("timestamp"))))
        return AppUsesMerge::fromEpochSeconds(*seconds);
    return std::nullopt;
}

} // namespace

QList<RecentApplication> parse(const QByteArray &bytes)
{
    QList<RecentApplication> apps;
    QHash<QPair<QString, QString>, qsizetype> index;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("xbel"))
        return apps;
    // Malformed XML makes readNext return an invalid token and atEnd turn true, so the loop ends
    // there and the entries gathered so far are kept.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("application")
            || xml.namespaceUri() != kBookmarkNamespace)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        RecentApplication app;
        app.name = attributes.value(QLatin1String("name")).toString();
        app.exec = attributes.value(QLatin1String("exec")).toString();
        if (app.name.isEmpty())
            continue;
        // A missing count is one use, as GLib reads it; a bad one is none.
        const auto count = attributes.hasAttribute(QLatin1String("count"))
                               ? StrictNumber::parseInteger(attributes.value(QLatin1String("count")))
                               : std::optional<qint64>(1);
        // A count of "0", "-3" or "abc" becomes 0, but the entry stays, since its time can still
        // date the last use.
        app.count = count && *count > 0 ? *count : 0;
        app.lastUsed = when(attributes);

        const auto key = qMakePair(app.name, app.exec);
        if (const auto found = index.constFind(key); found != index.cend()) {
            RecentApplication &known = apps[*found];
            known.count = addCapped(known.count, app.count);
            if (app.lastUsed && (!known.lastUsed || *known.lastUsed < *app.lastUsed))
                known.lastUsed = app.lastUsed;
        } else {
            // The index holds positions rather than pointers because appending may move the
            // elements. The size before the append is the new element's position.
            index.insert(key, apps.size());
            apps.append(app);
        }
    }
    return apps;
}

QString program(const QString &exec)
{
    QString line = exec.trimmed();
    // GLib stores the command line shell-quoted as one word: "'gedit %u'".
    if (line.size() >= 2 && line.startsWith(QLatin1Char('\'')) && line.endsWith(QLatin1Char('\''))
        && line.indexOf(QLatin1Char('\''), 1) == line.size() - 1)
        line = line.mid(1, line.size() - 2);
    const auto arguments = ExecLine::split(line);
    if (!arguments || arguments->isEmpty())
        return {};
    return QFileInfo(arguments->first()).fileName();
}

AppUses resolve(const QList<RecentApplication> &apps, const QList<AppEntry> &entries)
{
    QHash<QString, const AppEntry *> byId;
    QHash<QString, const AppEntry *> byProgram;
    QHash<QString, const AppEntry *> byName;
    for (const AppEntry &app : entries) {
        if (!app.entry.isApplication() || app.entry.hidden)
            continue;
        // An entry kept out of menus can still be found by its exact id, but is not offered for
        // the looser matches by program or name below.
        byId.insert(app.id, &app);
        if (app.entry.noDisplay)
            continue;
        if (const QString name = program(app.entry.exec); !name.isEmpty() && !byProgram.contains(name))
            byProgram.insert(name, &app);
        if (const QString name = app.entry.name.toCaseFolded(); !name.isEmpty() && !byName.contains(name))
            byName.insert(name, &app);
    }

    AppUses out;
    for (const RecentApplication &recent : apps) {
        const AppEntry *entry = byId.value(recent.name + QLatin1String(".desktop"));
        // An exec that yields no program gives an empty key, which byProgram never holds, so the
        // search moves on to the name.
        if (!entry)
            entry = byProgram.value(program(recent.exec));
        if (!entry)
            entry = byName.value(recent.name.toCaseFolded());
        if (!entry)
            continue;
        // One application may write under several names or commands: its uses add up.
        AppUse &use = out[entry->id];
        use.count = addCapped(use.count.value_or(0), recent.count);
        if (recent.lastUsed && (!use.lastUsed || *use.lastUsed < *recent.lastUsed))
            use.lastUsed = recent.lastUsed;
    }
    return out;
}

} // namespace RecentlyUsedApps
