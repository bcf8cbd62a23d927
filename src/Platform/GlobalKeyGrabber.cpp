#include "Platform/GlobalKeyGrabber.h"

#include "Platform/X11GlobalKeyGrabber.h"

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
    // Grabs on an XWayland display would only see keys typed into other X11 windows, so they
    // are used only when we run on X11 ourselves.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11GlobalKeyGrabber>();
    return std::make_unique<UnavailableKeyGrabber>();
}
