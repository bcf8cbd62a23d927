// Two sides of the desktop clipboard, for tests on a private X server.
//   clipboard_probe own TEXT [secret]  takes the clipboard with TEXT (marked as a password
//                                       manager marks a secret), prints "owned", keeps it
//   clipboard_probe watch              follows the clipboard as the bar does, prints "watching",
//                                       then "item:TEXT" for each text it records
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "Widgets/Clipboard/ClipboardMonitor.h"
#include "ProbeOutput.h"

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("own") && args.size() >= 2) {
        auto *data = new QMimeData;
        data->setText(args.at(1));
        if (args.value(2) == QLatin1String("secret"))
            data->setData(QStringLiteral("x-kde-passwordManagerHint"), "secret");
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        say(QStringLiteral("owned"));
        return app.exec();
    }
    if (args.value(0) == QLatin1String("watch")) {
        ClipboardMonitor monitor(ClipboardMonitor::Source{
            [] { return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard); },
            [] { return true; },
        }, 100);
        QObject::connect(&monitor, &ClipboardMonitor::itemsChanged, [&] {
            if (!monitor.items().isEmpty())
                say(QStringLiteral("item:") + monitor.items().first());
        });
        monitor.start();
        say(QStringLiteral("watching"));
        return app.exec();
    }
    return 2;
}
