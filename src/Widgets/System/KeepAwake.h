#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class DisplaySleepHold;
class QJSEngine;
class QQmlEngine;

// Keeps the display awake for a chosen number of minutes or until stopped, with a hold of its
// own (the quick toggles have theirs). It is on only once the desktop has granted the hold;
// the end time counts from the click.
class KeepAwake : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
    // 0 while off and while on without an end.
    Q_PROPERTY(int minutes READ minutesValue NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    static KeepAwake &shared();
    static KeepAwake *create(QQmlEngine *, QJSEngine *);

    // Takes `hold` as its child.
    KeepAwake(DisplaySleepHold *hold, Clock clock = {}, QObject *parent = nullptr);
    ~KeepAwake() override;

    bool isOn() const { return m_isOn; }
    std::optional<int> minutes() const { return m_minutes; }
    int minutesValue() const { return m_minutes.value_or(0); }
    std::optional<QDateTime> until() const { return m_until; }
    QString status() const;

    // On for that many minutes, or until stopped with none; restarts when already on.
    void start(std::optional<int> minutes);
    Q_INVOKABLE void stop();

    // The tile's choices: 0 stands for "until stopped". A selected choice switches off,
    // any other starts.
    Q_INVOKABLE bool isSelected(int minutes) const;
    Q_INVOKABLE void choose(int minutes);

    bool hasEndTimer() const { return m_timer.isActive(); }

signals:
    void changed();

private:
    DisplaySleepHold *m_hold;
    Clock m_clock;
    QTimer m_timer;
    bool m_isOn = false;
    std::optional<int> m_minutes;
    std::optional<QDateTime> m_until;
};
