#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

// The stopwatch: the total of finished runs plus the run going on, kept for the life of the
// process whether or not a tile shows it. Nothing is stored.
class Stopwatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)
    // Reset is offered only while paused with time on the clock.
    Q_PROPERTY(bool canReset READ canReset NOTIFY changed)

public:
    using Now = std::function<QDateTime()>;

    static Stopwatch &shared();
    static Stopwatch *create(QQmlEngine *, QJSEngine *);
    // An empty clock means the system's. Not default-constructible, so QML takes the shared
    // instance from create().
    explicit Stopwatch(Now now, QObject *parent = nullptr);

    std::optional<QDateTime> startedAt() const { return m_startedAt; }
    double accumulated() const { return m_accumulated; }
    bool isRunning() const { return m_startedAt.has_value(); }
    bool canReset() const { return !isRunning() && m_accumulated != 0; }
    QDateTime now() const { return m_now(); }

    // Seconds on the clock at `at`.
    double elapsed(const QDateTime &at) const;
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void reset();

signals:
    void changed();

private:
    Now m_now;
    std::optional<QDateTime> m_startedAt;
    double m_accumulated = 0;
};
