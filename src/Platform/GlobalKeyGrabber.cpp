#include "Platform/GlobalKeyGrabber.h"

#include "Platform/AppId.h"
#include "Platform/PortalKeyGrabber.h"
#include "Platform/X11GlobalKeyGrabber.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace {

// Native Wayland sessions let no client grab keys for the whole desktop.
class UnavailableKeyGrabber final : public GlobalKeyGrabber
{
public:
    std::optional<Handle> grab(quint32, QChar, Qt::KeyboardModifiers) override { return {}; }
    void release(Handle) override {}
};

} // namespace

std::unique_ptr<GlobalKeyGrabber> GlobalKeyGrabber::createDefault()
{
    // The bar itself runs through XWayland on a Wayland session, so the platform name alone
    // does not tell the session.
    if (qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::make_unique<PortalKeyGrabber>(QDBusConnection::sessionBus(), AppId::desktopId());
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11GlobalKeyGrabber>();
    return std::make_unique<UnavailableKeyGrabber>();
}
