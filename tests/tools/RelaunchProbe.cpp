// Appends its arguments as one line to the file named by its first argument, then relaunches
// itself until the file holds three lines, so a test can see every instance and its arguments.
// Each instance also counts itself in the settings just before relaunching, and logs the count
// it found, to show that the next instance sees what the previous one stored.
//
// Like the bar, each instance claims a single-instance name on the session bus, hands its start
// over when the name is held, and gives the name up when it quits; each line also says whether
// an earlier instance still held the name when this one started. The instance is slow to give
// the name up, as a bar closing its windows is, so that a relaunch that starts the new instance
// too early shows.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QThread>
#include <QTimer>

#include "Platform/SingleInstance.h"
#include "Platform/UserDefaults.h"
#include "Support/AppLanguage.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return 2;
    QFile log(args.first());
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return 2;

    // A name of this run's own, so that runs in parallel do not meet.
    const QString name = QStringLiteral("app.tamsel.RelaunchProbe.h")
                         + QString::fromLatin1(
                             QCryptographicHash::hash(args.first().toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    QDBusConnection bus = QDBusConnection::sessionBus();
    const bool held = bus.interface() && bus.interface()->isServiceRegistered(name).value();
    SingleInstance instance(bus, {name, QStringLiteral("/app/tamsel/RelaunchProbe"), name},
                            {QStringLiteral("Activate")});
    for (int attempt = 0; attempt < 5 && instance.claim() == SingleInstance::Claim::Running; ++attempt) {
        if (instance.call(QStringLiteral("Activate")) == SingleInstance::Outcome::Done) {
            log.write((args.join(QLatin1Char(' ')) + QStringLiteral(" handed over\n")).toUtf8());
            return 0;
        }
    }
    if (!instance.owns())
        return 3;

    const qint64 seen = UserDefaults::standard().integer(QStringLiteral("instances")).value_or(0);
    log.write((args.join(QLatin1Char(' ')) + QStringLiteral(" seen=%1").arg(seen)
               + (held ? QStringLiteral(" held\n") : QStringLiteral("\n")))
                  .toUtf8());
    log.close();
    log.open(QIODevice::ReadOnly);
    const int lines = log.readAll().count('\n');
    if (lines >= 3)
        return 0;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { QThread::msleep(1500); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &instance, &SingleInstance::release);
    QTimer::singleShot(0, [seen] {
        UserDefaults::standard().set(QStringLiteral("instances"), seen + 1);
        AppLanguages::relaunch();
    });
    const int rc = QCoreApplication::exec();
    return rc == 0 ? 7 : rc; // 7: ended by the relaunch, as it should
}
