/*
 * Answers a request for one screen colour, either through the desktop portal over D-Bus or from
 * frozen screen captures on X11. SystemColorSampler probes the portal when it is built, sends a
 * pick to one of the two, and moves it to X11 if the portal fails. Each backend holds the state of
 * its single running pick and ends it in finish(), which clears that state before it runs the
 * callback. A callback whose context was given but has since been destroyed is dropped. A pick
 * that cannot start is still answered through the event loop, not inside the call.
 */
#include "Platform/ColorSampler.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRasterWindow>
#include <QScreen>

#include <cmath>

#include "Platform/PortalResponseReceiver.h"
#include "Platform/ReadFailures.h"

// The colour picker's: the only user of the sampler.
Q_LOGGING_CATEGORY(lcColorPicker, "tamsel.colorpicker")

// ---- Shared instance -----------------------------------------------------------------------

namespace {

ColorSampler *g_override = nullptr;

} // namespace

ColorSampler &ColorSampler::shared()
{
    if (g_override)
        return *g_override;
    // Held by pointer and not deleted, so no destructor runs for it during static teardown at
    // exit.
    static SystemColorSampler *sampler = new SystemColorSampler;
    return *sampler;
}

void ColorSampler::setShared(ColorSampler *sampler)
{
    g_override = sampler;
}

// ---- Portal --------------------------------------------------------------------------------

namespace {

const QString kDesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");


} // namespace

// The result starts as Failed, so every early return below except the cancel reports a failure.
// For example, response 2 fails without its results being looked at.
PortalPickResult PortalPickResult::read(uint response, const QVariantMap &results)
{
    PortalPickResult result;
    if (response == 1) {
        result.kind = Kind::Cancelled;
        return result;
    }
    if (response != 0)
        return result;
    const QVariant color = results.value(QStringLiteral("color"));
    // Structures in a D-Bus map arrive still packed as a QDBusArgument. A missing "color" key
    // gives an invalid variant, which is turned away here too.
    if (color.userType() != qMetaTypeId<QDBusArgument>())
        return result;
    const QDBusArgument argument = color.value<QDBusArgument>();
    // Checked before unpacking, because the three reads below fit only a structure of exactly
    // three doubles.
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return result;
    double r = 0, g = 0, b = 0;
    argument.beginStructure();
    argument >> r >> g >> b;
    argument.endStructure();
    if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b))
        return result;
    // The components are finite by now but are not clamped to 0-1.
    result.kind = Kind::Picked;
    result.color = {r, g, b};
    return result;
}

// State of the one running pick. PortalColorSampler counts as picking for as long as this object
// exists.
struct PortalColorSampler::Pick
{
    // The request object being listened to; it stays empty when the pick fails before listening,
    // and finish() then has nothing to disconnect.
    QString path;
    PortalResponseReceiver receiver;
    QPointer<QObject> context;
    // Tells a context that was never given from one that has died, since the QPointer is null in
    // both cases.
    bool hadContext = false;
    ResultDone done;
};

PortalColorSampler::PortalColorSampler(QDBusConnection bus, QObject *parent)
    : ColorSampler(parent), m_bus(std::move(bus))
{
}

PortalColorSampler::~PortalColorSampler()
{
    // A pick still running is dropped without an answer: the receiver is disconnected, and its
    // callback is not run.
    if (m_pick)
        m_bus.disconnect(m_owner, m_pick->path, kRequest, QStringLiteral("Response"), &m_pick->receiver,
                         SLOT(response(uint, QVariantMap)));
}

// Works in two steps: it asks the bus who owns the portal's name, then asks that owner for the
// version of its Screenshot interface. Once an answer is in, further calls do nothing. Without a
// bus connection nothing is recorded, so a later call can still probe.
void PortalColorSampler::probe()
{
    if (m_probed || m_probing || !m_bus.isConnected())
        return;
    m_probing = true;
    const auto done = [this](bool available) {
        m_probing = false;
        m_probed = true;
        // Availability starts as false, so the signal is sent only when the portal turns out to be
        // usable.
        if (available != m_available) {
            m_available = available;
            emit availabilityChanged();
        }
    };
    QDBusMessage owner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    owner << service;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(owner), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, done](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QString> reply = *w;
        if (reply.isError() || reply.value().isEmpty())
            return done(false);
        // Later calls and signal matches use this unique name, so they stay tied to the process
        // that was probed.
        m_owner = reply.value();
        QDBusMessage get = QDBusMessage::createMethodCall(m_owner, kDesktopPath,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << kScreenshot << QStringLiteral("version");
        auto *version = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
        connect(version, &QDBusPendingCallWatcher::finished, this, [done](QDBusPendingCallWatcher *v) {
            v->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *v;
            bool ok = false;
            // An error or a value that is not a number leaves ok false, which counts as
            // unavailable. Version 1 is refused, version 2 accepted.
            const uint number = reply.isError() ? 0 : reply.value().variant().toUInt(&ok);
            done(ok && number >= 2);
        });
    });
}

void PortalColorSampler::pick(const QString &parentWindow, QObject *context, Done done)
{
    // Cancelled and failed both become an empty answer here; callers that must tell them apart use
    // pickWithResult().
    pickWithResult(parentWindow, context, [done = std::move(done)](PortalPickResult result) {
        done(result.kind == PortalPickResult::Kind::Picked ? std::optional<Rgb>(result.color) : std::nullopt);
    });
}

void PortalColorSampler::pickWithResult(const QString &parentWindow, QObject *context, ResultDone done)
{
    if (m_pick)
        return;
    m_pick = std::make_unique<Pick>();
    m_pick->context = context;
    m_pick->hadContext = context != nullptr;
    m_pick->done = std::move(done);
    if (!m_available || m_owner.isEmpty()) {
        // Queued, so that done does not run before pickWithResult() has returned.
        QMetaObject::invokeMethod(this, [this] { finish({}); }, Qt::QueuedConnection);
        return;
    }

    // The portal answers on a request object named after our connection and a token of ours;
    // listen there, to the portal alone, before asking, so the answer cannot come first.
    const QString token = QStringLiteral("tamsel%1").arg(++m_tokens);
    // The unique name becomes a path element by losing its colon and turning dots into
    // underscores. With ":1.42" and the first token, the path ends in "/request/1_42/tamsel1".
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_pick->path = kDesktopPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    m_pick->receiver.onResponse = [this](uint code, const QVariantMap &results) {
        finish(PortalPickResult::read(code, results));
    };
    const auto listen = [this](const QString &path) {
        return m_bus.connect(m_owner, path, kRequest, QStringLiteral("Response"), &m_pick->receiver,
                             SLOT(response(uint, QVariantMap)));
    };
    if (!listen(m_pick->path)) {
        QMetaObject::invokeMethod(this, [this] { finish({}); }, Qt::QueuedConnection);
        return;
    }

    QDBusMessage call = QDBusMessage::createMethodCall(m_owner, kDesktopPath, kScreenshot, QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    Pick *pick = m_pick.get();
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, pick, listen](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        // The Response can arrive before this reply and end the pick. m_pick is then null, and
        // using it below would crash.
        if (m_pick.get() != pick)
            return;
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError())
            return finish({});
        // Older portals choose the request path themselves.
        const QString path = reply.value().path();
        // An empty path keeps the predicted one. A different path moves the subscription, and the
        // stored path must follow it so that finish() disconnects the right one.
        if (!path.isEmpty() && path != m_pick->path) {
            m_bus.disconnect(m_owner, m_pick->path, kRequest, QStringLiteral("Response"), &m_pick->receiver,
                             SLOT(response(uint, QVariantMap)));
            m_pick->path = path;
            if (!listen(path))
                finish({});
        }
    });
}

void PortalColorSampler::finish(PortalPickResult result)
{
    if (!m_pick)
        return;
    // Taken out of the member first, so isPicking() is already false when the callback runs and
    // the callback may start another pick. A second finish() for the same pick finds nothing and
    // returns.
    std::unique_ptr<Pick> pick = std::move(m_pick);
    if (!pick->path.isEmpty())
        m_bus.disconnect(m_owner, pick->path, kRequest, QStringLiteral("Response"), &pick->receiver,
                         SLOT(response(uint, QVariantMap)));
    if (pick->hadContext && !pick->context)
        return;
    if (pick->done)
        pick->done(result);
}

// ---- X11 -----------------------------------------------------------------------------------

class X11ColorSampler::Overlay : public QRasterWindow
{
public:
    Overlay(X11ColorSampler *owner, QScreen *screen, QPixmap capture)
        : m_owner(owner), m_capture(std::move(capture)), m_image(m_capture.toImage())
    {
        setScreen(screen);
        setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
        setGeometry(screen->geometry());
        setCursor(Qt::CrossCursor);
    }

    // The captured pixel under a point of the desktop, if it is on this screen.
    std::optional<Rgb> sample(const QPoint &global) const
    {
        if (!geometry().contains(global))
            return std::nullopt;
        // Window positions are in logical pixels, the capture in device pixels. At a ratio of 1.5,
        // local x 101 gives 151.5 and so pixel 151.
        const qreal ratio = m_capture.devicePixelRatio();
        const QPoint local = global - geometry().topLeft();
        const QPoint pixel(int(std::floor(local.x() * ratio)), int(std::floor(local.y() * ratio)));
        if (!m_image.valid(pixel))
            return std::nullopt;
        const QColor c = QColor(m_image.pixel(pixel)).toRgb();
        return Rgb{c.redF(), c.greenF(), c.blueF()};
    }

    bool grab()
    {
        // Both grabs are needed. If the keyboard is refused the mouse is not tried, and finish()
        // releases whatever was taken.
        m_grabbed = setKeyboardGrabEnabled(true) && setMouseGrabEnabled(true);
        return m_grabbed;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Scaled to the window's logical size, so the frozen picture lines up with the screen
        // beneath it at any device pixel ratio.
        painter.drawPixmap(QRect(QPoint(0, 0), size()), m_capture);
    }
    void exposeEvent(QExposeEvent *event) override
    {
        QRasterWindow::exposeEvent(event);
        // Only the first exposure is reported; later ones are plain repaints.
        if (isExposed() && !m_exposed) {
            m_exposed = true;
            m_owner->overlayExposed(this);
        }
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Any button other than the left one cancels the pick.
        if (event->button() == Qt::LeftButton)
            m_owner->clicked(event->globalPosition().toPoint());
        else
            m_owner->finish(std::nullopt);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            m_owner->finish(std::nullopt);
    }

private:
    X11ColorSampler *m_owner;
    // Must stay declared before m_image, which the constructor builds from it.
    QPixmap m_capture;
    QImage m_image;
    bool m_exposed = false;
    bool m_grabbed = false;
};

X11ColorSampler::X11ColorSampler(QObject *parent)
    : ColorSampler(parent)
{
}

X11ColorSampler::~X11ColorSampler()
{
    qDeleteAll(m_overlays);
}

bool X11ColorSampler::isX11Session()
{
    // The platform name alone is not enough, since xcb also runs under XWayland. An unset
    // XDG_SESSION_TYPE is accepted.
    return QGuiApplication::platformName() == QLatin1String("xcb")
        && qgetenv("XDG_SESSION_TYPE") != "wayland" && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool X11ColorSampler::isPicking() const
{
    return !m_overlays.isEmpty();
}

void X11ColorSampler::pick(const QString &, QObject *context, Done done)
{
    if (isPicking())
        return;
    m_context = context;
    m_hadContext = context != nullptr;
    m_done = std::move(done);
    if (isX11Session()) {
        // Every screen is captured before anything of ours covers it.
        QList<QPair<QScreen *, QPixmap>> captures;
        for (QScreen *screen : QGuiApplication::screens())
            captures.append({screen, screen->grabWindow(0)});
        for (const auto &[screen, capture] : captures) {
            if (!capture.isNull())
                m_overlays.append(new Overlay(this, screen, capture));
        }
    }
    // Reached outside an X11 session and also when every capture came back null.
    if (m_overlays.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] { finish(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    for (Overlay *overlay : std::as_const(m_overlays))
        overlay->show();
}

// An overlay given up by finish() lives on until its deferred deletion, so one that is no longer
// in the list is ignored.
void X11ColorSampler::overlayExposed(Overlay *overlay)
{
    // The pointer and keyboard are taken once, by the first overlay on screen; a refused grab
    // would leave clicks going to other programs, so it cancels the pick.
    if (m_grabbed || !m_overlays.contains(overlay))
        return;
    if (!overlay->grab()) {
        finish(std::nullopt);
        return;
    }
    m_grabbed = true;
    emit grabbed();
}

void X11ColorSampler::clicked(const QPoint &global)
{
    // The overlay holding the mouse grab also gets clicks made over other screens, so the global
    // point is tried against each capture.
    for (Overlay *overlay : std::as_const(m_overlays)) {
        if (const auto rgb = overlay->sample(global))
            return finish(rgb);
    }
    finish(std::nullopt);
}

void X11ColorSampler::finish(std::optional<Rgb> result)
{
    // Emptying the list first ends the pick before the windows are touched.
    const QList<Overlay *> overlays = std::exchange(m_overlays, {});
    m_grabbed = false;
    for (Overlay *overlay : overlays) {
        overlay->setMouseGrabEnabled(false);
        overlay->setKeyboardGrabEnabled(false);
        overlay->hide();
        // Deferred because finish() is often called from an overlay's own event handler, which
        // must return before the window is destroyed.
        overlay->deleteLater();
    }
    Done done = std::exchange(m_done, {});
    if (m_hadContext && !m_context)
        return;
    if (done)
        done(result);
}

// ---- Choice --------------------------------------------------------------------------------

SystemColorSampler::SystemColorSampler(QDBusConnection bus, QObject *parent)
    : ColorSampler(parent), m_portal(std::move(bus))
{
    // Connected before probing, so the portal's answer also reaches this object's listeners.
    connect(&m_portal, &ColorSampler::availabilityChanged, this, &ColorSampler::availabilityChanged);
    m_portal.probe();
}

bool SystemColorSampler::isAvailable() const
{
    return (!m_portalFailed && m_portal.isAvailable()) || m_x11.isAvailable();
}

bool SystemColorSampler::isPicking() const
{
    return m_portal.isPicking() || m_x11.isPicking();
}

void SystemColorSampler::pick(const QString &parentWindow, QObject *context, Done done)
{
    if (isPicking())
        return;
    // Until the probe has answered, the portal counts as unavailable and the pick goes to X11.
    if (m_portalFailed || !m_portal.isAvailable()) {
        m_x11.pick(parentWindow, context, std::move(done));
        return;
    }
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    m_portal.pickWithResult(parentWindow, this,
                            [this, parentWindow, guard, hadContext, done = std::move(done)](PortalPickResult result) {
                                if (hadContext && !guard)
                                    return;
                                const QString source = QStringLiteral("screenshot portal");
                                switch (result.kind) {
                                case PortalPickResult::Kind::Picked:
                                    ReadFailures::succeeded(lcColorPicker(), source);
                                    return done(result.color);
                                // A cancel shows that the portal works, so it counts as a success
                                // and does not fall back to X11.
                                case PortalPickResult::Kind::Cancelled:
                                    ReadFailures::succeeded(lcColorPicker(), source);
                                    return done(std::nullopt);
                                case PortalPickResult::Kind::Failed:
                                    ReadFailures::failed(lcColorPicker(), source, QStringLiteral("no colour picked"));
                                    // Not reset anywhere, so later picks skip the portal. The
                                    // current pick carries on in X11 where it can, and otherwise
                                    // ends empty.
                                    m_portalFailed = true;
                                    emit availabilityChanged();
                                    if (m_x11.isAvailable())
                                        return m_x11.pick(parentWindow, guard, done);
                                    return done(std::nullopt);
                                }
                            });
}

