// Stands in for a bar that is on its way out: it holds the program's name on the session bus,
// and ends at the first call to it without answering, so the caller hears "NoReply" (the
// recipient disconnected) as it does from a bar that quits just then. Prints "ready" once it
// holds the name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <cstdio>
#include <unistd.h>

#include "Platform/AppId.h"

namespace {

class EndsOnCall final : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        ::_exit(0);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    EndsOnCall object;
    if (!bus.registerVirtualObject(QStringLiteral("/app/tamsel/Tamsel"), &object)
        || !bus.registerService(AppId::desktopId()))
        return 2;
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
