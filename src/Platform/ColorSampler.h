#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// Lets the user pick a colour anywhere on screen. One pick at a time; the answer is an sRGB
// triple (components nominally 0-1), or nothing when the user cancelled or picking failed.
class ColorSampler : public QObject
{
    Q_OBJECT
public:
    struct Rgb
    {
        double red = 0;
        double green = 0;
        double blue = 0;
        bool operator==(const Rgb &) const = default;
    };
    using Done = std::function<void(std::optional<Rgb>)>;

    static ColorSampler &shared();
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership.
    static void setShared(ColorSampler *sampler);

    // Whether picking can work on this desktop; may change once, when the desktop has answered.
    virtual bool isAvailable() const = 0;
    virtual bool isPicking() const = 0;
    // `parentWindow` is the portal's parent handle ("x11:<hex id>" or empty). A call while a
    // pick runs is ignored. `done` runs once, later, unless `context` is gone by then.
    virtual void pick(const QString &parentWindow, QObject *context, Done done) = 0;

signals:
    void availabilityChanged();

protected:
    using QObject::QObject;
};

// What the desktop portal's Response to PickColor means.
struct PortalPickResult
{
    enum class Kind { Picked, Cancelled, Failed };
    Kind kind = Kind::Failed;
    ColorSampler::Rgb color;

    // Response 0 with a finite "color" (ddd) is a colour; 1 is a cancel; anything else failed.
    static PortalPickResult read(uint response, const QVariantMap &results);
};

// The desktop's screenshot portal (org.freedesktop.portal.Screenshot, version 2 or later).
class PortalColorSampler : public ColorSampler
{
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");

    explicit PortalColorSampler(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~PortalColorSampler() override;

    // Asks, without waiting, whether the portal runs with a new enough interface.
    void probe();
    bool isProbed() const { return m_probed; }
    bool isAvailable() const override { return m_available; }
    bool isPicking() const override { return m_pick != nullptr; }
    void pick(const QString &parentWindow, QObject *context, Done done) override;

    // The full result, for callers that fall back on failure.
    using ResultDone = std::function<void(PortalPickResult)>;
    void pickWithResult(const QString &parentWindow, QObject *context, ResultDone done);

private:
    struct Pick;
    void finish(PortalPickResult result);

    QDBusConnection m_bus;
    bool m_probed = false;
    bool m_probing = false;
    bool m_available = false;
    QString m_owner; // the portal's unique name
    std::unique_ptr<Pick> m_pick;
    quint64 m_tokens = 0;
};

// A frozen capture of every screen with a cross-hair over it; the first left click picks.
// X11 sessions only: under XWayland the root window misses Wayland windows.
class X11ColorSampler : public ColorSampler
{
    Q_OBJECT
public:
    explicit X11ColorSampler(QObject *parent = nullptr);
    ~X11ColorSampler() override;

    // An X11 session: the xcb platform, and no Wayland display around.
    static bool isX11Session();

    bool isAvailable() const override { return isX11Session(); }
    bool isPicking() const override;
    void pick(const QString &parentWindow, QObject *context, Done done) override;

signals:
    // The overlays are up and hold the pointer and keyboard (tests wait for it).
    void grabbed();

private:
    class Overlay;
    void overlayExposed(Overlay *overlay);
    void clicked(const QPoint &global);
    void finish(std::optional<Rgb> result);

    QList<Overlay *> m_overlays;
    bool m_grabbed = false;
    QPointer<QObject> m_context;
    bool m_hadContext = false;
    Done m_done;
};

// The portal where one runs, X11 otherwise; after the portal fails once, X11 for the rest of
// the run.
class SystemColorSampler : public ColorSampler
{
    Q_OBJECT
public:
    explicit SystemColorSampler(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    bool isAvailable() const override;
    bool isPicking() const override;
    void pick(const QString &parentWindow, QObject *context, Done done) override;

private:
    PortalColorSampler m_portal;
    X11ColorSampler m_x11;
    bool m_portalFailed = false;
};
