#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <optional>

// Keeps the display from sleeping for idleness while held, through the session bus's
// org.freedesktop.ScreenSaver (GNOME, KDE and Xfce provide it). Each holder asks for a cookie
// of its own. Everything is asynchronous: a hold counts only once its cookie has arrived, and a
// cookie that arrives after the holder let go or asked again is handed back at once.
class DisplaySleepHold : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *service = "org.freedesktop.ScreenSaver";
    static constexpr const char *path = "/org/freedesktop/ScreenSaver";
    static constexpr const char *interface = "org.freedesktop.ScreenSaver";

    explicit DisplaySleepHold(QObject *parent = nullptr);
    DisplaySleepHold(const QDBusConnection &bus, QObject *parent = nullptr);
    ~DisplaySleepHold() override;

    // Lets go of any hold, then asks for a new one. `done(true)` when the cookie arrives,
    // `done(false)` when the service refuses or is missing; not called at all when release()
    // or another acquire() came first.
    void acquire(std::function<void(bool held)> done);
    // Lets go of the hold, or of the one still asked for; harmless when there is none.
    void release();

    bool isHeld() const { return m_cookie.has_value(); }

private:
    QDBusConnection m_bus;
    quint64 m_generation = 0;
    std::optional<uint> m_cookie;
};
