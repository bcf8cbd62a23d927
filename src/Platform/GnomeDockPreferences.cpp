/*
 * Turns gsettings output into the dock's auto-hide state and screen edge. read() lists the schema
 * once and passes the text to parse(); watch() keeps a monitor process running and only tells that
 * something changed, so the caller has to read() again for the new values.
 */
#include "Platform/GnomeDockPreferences.h"

#include "Platform/CommandRunner.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>

GnomeDockPreferences::GnomeDockPreferences(QString gsettings) : m_gsettings(std::move(gsettings))
{
}

bool GnomeDockPreferences::hasSource() const
{
    const QFileInfo tool(m_gsettings);
    return tool.isFile() && tool.isExecutable();
}

void GnomeDockPreferences::read(QObject *context, Callback done)
{
    CommandRunner::run(m_gsettings, {QStringLiteral("list-recursively"), schema}, context,
                       [done = std::move(done)](CommandRunner::Result listing) {
                           // A listing that could not be had reads as the default state.
                           done(listing ? parse(*listing) : State{});
                       });
}

QObject *GnomeDockPreferences::watch(QObject *context, std::function<void()> changed)
{
    // The process is a child of `context` and ends with it; deleting the returned object ends the
    // watch sooner.
    auto *monitor = new QProcess(context);
    monitor->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(monitor, &QProcess::readyReadStandardOutput, monitor, [monitor, changed = std::move(changed)] {
        // A burst of changes (several keys set at once) reads as one.
        monitor->readAllStandardOutput();
        changed();
    });
    monitor->start(m_gsettings, {QStringLiteral("monitor"), schema});
    return monitor;
}

DockPreferences::State GnomeDockPreferences::parse(const QString &listing)
{
    // Lines of "<schema> <key> <value>", values in GVariant text form: true, 'BOTTOM', 0.5, ...
    QHash<QString, QString> values;
    for (const QString &line : listing.split(QLatin1Char('\n'))) {
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        // Values may contain spaces, so everything after the key is joined again.
        if (parts.size() >= 3 && parts[0] == schema)
            values.insert(parts[1], parts.mid(2).join(QLatin1Char(' ')));
    }
    // A missing key is neither true nor false, so without "dock-fixed" autoHide stays off.
    const auto isTrue = [&](const char *key) {
        return values.value(QLatin1String(key)) == QLatin1String("true");
    };
    const auto isFalse = [&](const char *key) {
        return values.value(QLatin1String(key)) == QLatin1String("false");
    };

    State state;
    // A dock that is not fixed hides by itself or whenever a window covers it.
    state.autoHide = isFalse("dock-fixed") && (isTrue("autohide") || isTrue("intellihide"));
    // 'LEFT' loses its quotes and becomes "left". A bottom, missing or unknown position keeps the
    // default orientation.
    QString position = values.value(QStringLiteral("dock-position"));
    if (position.size() >= 2 && position.startsWith(QLatin1Char('\'')) && position.endsWith(QLatin1Char('\'')))
        position = position.mid(1, position.size() - 2);
    position = position.toLower();
    if (position == QLatin1String("left") || position == QLatin1String("right")
        || position == QLatin1String("top"))
        state.orientation = position;
    return state;
}
