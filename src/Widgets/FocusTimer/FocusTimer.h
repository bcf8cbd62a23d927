#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <optional>

class FocusHook;
class QJSEngine;
class QQmlEngine;
class SoundPlayer;

// The focus timer: one countdown of the configured length, shared by every focus tile and the
// settings. A run is an end time and one single-shot timer, never a ticking counter. With
// focus mode on, every start runs the "on" hook and every stop the "off" hook.
class FocusTimer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)

public:
    using Now = std::function<QDateTime()>;

    static constexpr std::array<int, 6> menuPresets{5, 15, 25, 45, 60, 90};
    static constexpr std::array<int, 5> popoverPresets{10, 20, 30, 50, 120};
    static constexpr int minMinutes = 1;
    static constexpr int maxMinutes = 600;
    // The sound theme's event played when a run ends.
    static constexpr const char *finishSound = "complete";

    static FocusTimer &shared();
    static FocusTimer *create(QQmlEngine *, QJSEngine *);

    // An empty clock means the system's; null hook and sound mean the shared ones, looked up
    // at each use. Not default-constructible, so QML takes the shared instance from create().
    explicit FocusTimer(Now now, FocusHook *hook = nullptr, SoundPlayer *sound = nullptr,
                        QObject *parent = nullptr);

    std::optional<QDateTime> endDate() const { return m_endDate; }
    double pausedRemaining() const { return m_pausedRemaining; }
    bool isRunning() const { return m_endDate.has_value(); }
    // The configured length in seconds, read now.
    double fullLength() const;
    // Seconds left at `at`.
    double remaining(const QDateTime &at) const;
    QDateTime now() const { return m_now(); }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void reset();
    // The length popover's start: stores the length (held to 1...600) and starts a whole run.
    Q_INVOKABLE void startWithMinutes(int minutes);
    // A menu preset: stores the length and resets; a run in progress stops.
    Q_INVOKABLE void chooseLength(int minutes);
    // Ends a run that reached zero (the finish timer's action).
    void finish();

    // The time left as 25:00 or 1:05:09, whole seconds rounded to the nearest.
    static QString timeText(double seconds);

    const QTimer &finishTimer() const { return m_finishTimer; }

signals:
    void changed();

private:
    void setFocusMode(bool on);

    Now m_now;
    FocusHook *m_hook;
    SoundPlayer *m_sound;
    std::optional<QDateTime> m_endDate;
    double m_pausedRemaining = 0;
    QTimer m_finishTimer;
};
