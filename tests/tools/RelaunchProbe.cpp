// Appends its arguments as one line to the file named by its first argument, then relaunches
// itself until the file holds three lines, so a test can see every instance and its arguments.
// Each instance also counts itself in the settings just before relaunching, and logs the count
// it found, to show that the next instance sees what the previous one stored.
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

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
    const qint64 seen = UserDefaults::standard().integer(QStringLiteral("instances")).value_or(0);
    log.write((args.join(QLatin1Char(' ')) + QStringLiteral(" seen=%1\n").arg(seen)).toUtf8());
    log.close();
    log.open(QIODevice::ReadOnly);
    const int lines = log.readAll().count('\n');
    if (lines >= 3)
        return 0;
    QTimer::singleShot(0, [seen] {
        UserDefaults::standard().set(QStringLiteral("instances"), seen + 1);
        AppLanguages::relaunch();
    });
    const int rc = QCoreApplication::exec();
    return rc == 0 ? 7 : rc; // 7: ended by the relaunch, as it should
}
