#include "Widgets/Mail/DesktopMailBridge.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "Platform/CommandRunner.h"
#include "Platform/DesktopApps.h"
#include "Platform/OffThread.h"
#include "Widgets/Mail/EvolutionFolders.h"
#include "Widgets/Mail/MaildirMailbox.h"
#include "Widgets/Mail/NotmuchCount.h"

namespace {

const QString evolutionName = QStringLiteral("Evolution");
const QString thunderbirdName = QStringLiteral("Thunderbird");
const QString notmuchName = QStringLiteral("notmuch");

QString orHome(const QString &value, const QString &home, const char *underHome)
{
    return value.isEmpty() ? home + QLatin1String(underHome) : value;
}

void askSessionBus(const QString &name, QObject *context, std::function<void(std::optional<bool>)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(context, [done] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    call << name;
    auto *watch = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
    QObject::connect(watch, &QDBusPendingCallWatcher::finished, context, [done](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<bool> reply = *w;
        w->deleteLater();
        done(reply.isError() ? std::nullopt : std::optional<bool>(reply.value()));
    });
}

// Desktop entries of each client, the packaged names first.
QStringList desktopIds(std::optional<MailSource> source)
{
    if (source == MailSource::evolution)
        return {QStringLiteral("org.gnome.Evolution.desktop")};
    if (source == MailSource::thunderbird)
        return {QStringLiteral("thunderbird.desktop"), QStringLiteral("org.mozilla.Thunderbird.desktop"),
                QStringLiteral("net.thunderbird.Thunderbird.desktop"), QStringLiteral("mozilla-thunderbird.desktop")};
    return {};
}

} // namespace

MailPlaces MailPlaces::fromEnvironment()
{
    MailPlaces places;
    places.home = QDir::homePath();
    places.cacheHome = orHome(qEnvironmentVariable("XDG_CACHE_HOME"), places.home, "/.cache");
    places.dataHome = orHome(qEnvironmentVariable("XDG_DATA_HOME"), places.home, "/.local/share");
    places.configHome = orHome(qEnvironmentVariable("XDG_CONFIG_HOME"), places.home, "/.config");
    places.maildir = qEnvironmentVariable("MAILDIR");
    places.notmuchConfig = qEnvironmentVariable("NOTMUCH_CONFIG");
    return places;
}

DesktopMailBridge::DesktopMailBridge(Options options)
    : m_options(std::move(options))
{
    if (!m_options.busCheck)
        m_options.busCheck = askSessionBus;
}

bool DesktopMailBridge::processRunning(const QString &procRoot, const QStringList &names)
{
    const QDir root(procRoot);
    for (const QString &entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile comm(root.filePath(entry + QLatin1String("/comm")));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        // The kernel keeps at most 16 bytes; a longer file is not the kernel's.
        const QString name = QString::fromUtf8(comm.read(64).trimmed());
        if (names.contains(name))
            return true;
    }
    return false;
}

QString DesktopMailBridge::thunderbirdProfiles(const QString &home)
{
    for (const char *folder : {"/.thunderbird", "/.var/app/org.mozilla.Thunderbird/.thunderbird",
                               "/snap/thunderbird/common/.thunderbird"}) {
        const QString path = home + QLatin1String(folder) + QLatin1String("/profiles.ini");
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

DesktopMailBridge::Look DesktopMailBridge::look(const MailPlaces &places, std::optional<MailSource> choice)
{
    Look result;
    const QStringList evolution = EvolutionFolders::databases(places.cacheHome, places.dataHome);
    const bool thunderbird = !thunderbirdProfiles(places.home).isEmpty();
    QString notmuch;
    const bool notmuchSetUp = !NotmuchCount::configFile(places.notmuchConfig, places.configHome, places.home).isEmpty();
    if (notmuchSetUp)
        notmuch = places.notmuchProgram.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("notmuch")) : places.notmuchProgram;
    QStringList mailboxes;
    for (const QString &root : {places.maildir, places.home + QLatin1String("/Maildir"), places.home + QLatin1String("/.mail")}) {
        if (!root.isEmpty() && QFileInfo(root).isDir()) {
            mailboxes = MaildirMailbox::inboxes(root);
            break;
        }
    }

    result.source = choice;
    if (!result.source) {
        if (!evolution.isEmpty())
            result.source = MailSource::evolution;
        else if (thunderbird)
            result.source = MailSource::thunderbird;
        else if (!notmuch.isEmpty())
            result.source = MailSource::notmuch;
        else if (!mailboxes.isEmpty())
            result.source = MailSource::maildir;
    }

    switch (result.source.value_or(MailSource::maildir)) {
    case MailSource::evolution:
        // Whether it runs is asked on the bus; a summary that cannot be read leaves it open
        // without a count.
        if (const auto count = EvolutionFolders::countUnread(evolution))
            result.answer = MailAnswer::counted(QString::number(*count), evolutionName);
        else
            result.answer = MailAnswer::of(MailAnswer::Status::OpenUncounted, evolutionName);
        for (const QString &path : evolution)
            result.watch << path << QFileInfo(path).path();
        break;
    case MailSource::thunderbird:
        // Its unread counts live in its own summary files, written when it sees fit: while
        // it runs there is no count to trust, only that it is open.
        result.answer = MailAnswer::of(
            processRunning(places.procRoot, {QStringLiteral("thunderbird"), QStringLiteral("thunderbird-bin")})
                ? MailAnswer::Status::OpenUncounted
                : MailAnswer::Status::Closed,
            thunderbirdName);
        break;
    case MailSource::notmuch:
        if (!notmuchSetUp)
            result.answer = MailAnswer::of(MailAnswer::Status::NoMailbox, notmuchName);
        result.notmuchProgram = notmuch;
        break;
    case MailSource::maildir:
        if (const auto count = MaildirMailbox::countUnread(mailboxes))
            result.answer = MailAnswer::counted(QString::number(*count));
        else
            result.answer = MailAnswer::of(MailAnswer::Status::NoMailbox);
        result.watch = MaildirMailbox::watchedFolders(mailboxes);
        break;
    }
    return result;
}

void DesktopMailBridge::unreadCount(Done done)
{
    const std::optional<MailSource> choice = m_options.choice ? m_options.choice() : std::nullopt;
    offThread(
        &m_context, [places = m_options.places, choice] { return look(places, choice); },
        [this, done = std::move(done)](Look found) {
            m_source = found.source;
            m_watched = found.watch;
            if (found.source == MailSource::evolution) {
                m_options.busCheck(evolutionBusName, &m_context, [done, answer = found.answer](std::optional<bool> running) {
                    if (!running)
                        done(MailAnswer::of(MailAnswer::Status::NoAnswer, evolutionName));
                    else
                        done(*running ? answer : MailAnswer::of(MailAnswer::Status::Closed, evolutionName));
                });
            } else if (found.source == MailSource::notmuch && found.answer.status == MailAnswer::Status::NoAnswer) {
                if (found.notmuchProgram.isEmpty()) {
                    done(MailAnswer::of(MailAnswer::Status::NotInstalled, notmuchName));
                    return;
                }
                CommandRunner::run(found.notmuchProgram, NotmuchCount::arguments(), &m_context, [done](CommandRunner::Result output) {
                    const auto count = output ? NotmuchCount::parse(output->toUtf8()) : std::nullopt;
                    done(count ? MailAnswer::counted(QString::number(*count), notmuchName)
                               : MailAnswer::of(MailAnswer::Status::NoAnswer, notmuchName));
                });
            } else {
                done(found.answer);
            }
        });
}

void DesktopMailBridge::open()
{
    for (const QString &id : desktopIds(m_source)) {
        const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
        if (!path.isEmpty()) {
            DesktopApps::shared().launch(path);
            return;
        }
    }
    MailBridge::open();
}
