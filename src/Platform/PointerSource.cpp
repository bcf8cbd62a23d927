/*
 * Answers where the pointer is and which buttons are held from one process-wide object, asking the
 * X server on the xcb platform and relying on Qt's own state elsewhere.
 */
#include "Platform/PointerSource.h"

#include <QCursor>
#include <QGuiApplication>

#include <X11/Xlib.h>

namespace {

class SystemPointer final : public PointerSource
{
public:
    QPointF location() const override { return QCursor::pos(); }

    bool anyButtonDown() const override
    {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
                Display *d = x11->display();
                Window root = 0, child = 0;
                int rootX = 0, rootY = 0, x = 0, y = 0;
                unsigned int mask = 0;
                if (d && XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY,
                                       &x, &y, &mask))
                    return mask & (Button1Mask | Button2Mask | Button3Mask);
                // A null display or a failed query, as when the pointer is on another X screen,
                // ends here as "no button" instead of falling through to Qt's state.
                return false;
            }
        }
        return QGuiApplication::mouseButtons() != Qt::NoButton;
    }
};

} // namespace

PointerSource &PointerSource::system()
{
    static SystemPointer pointer;
    return pointer;
}
