#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class Stopwatch;

// One stopwatch tile: the shown time, redrawn every tenth of a second while the watch runs
// and not at all while it stands.
class StopwatchModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeTextChanged)

public:
    static constexpr int frameMs = 100;

    explicit StopwatchModel(QObject *parent = nullptr);
    explicit StopwatchModel(Stopwatch *watch, QObject *parent = nullptr);

    QString timeText() const { return m_timeText; }
    bool isTicking() const { return m_frames.isActive(); }
    void redraw();

signals:
    void timeTextChanged();

private:
    void follow();

    QPointer<Stopwatch> m_watch;
    QTimer m_frames;
    QString m_timeText;
};
