#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "Platform/CommandRunner.h"
#include "Platform/DisplayMirroring.h"
#include "Platform/MutterDisplayConfig.h"

// The screen-mirroring tile's state: the displays connected besides the main one and whether
// they show its picture, read again whenever the screens change and after each switch. Every
// read waits on the display server or the compositor, so none runs on the UI thread.
// On X11 the displays are read and switched through RandR; on a Wayland session through the
// compositor's display configuration where it offers GNOME's, else they are read through
// XWayland and cannot be switched.
class MirroringModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int externalCount READ externalCount NOTIFY changed)
    Q_PROPERTY(bool isMirrored READ isMirrored NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(bool canSwitch READ canSwitch NOTIFY changed)
    Q_PROPERTY(QString problem READ problemText NOTIFY changed)

public:
    using Reader = std::function<QList<DisplayOutput>()>;
    using Runner = std::function<void(const QString &, const QStringList &, QObject *, CommandRunner::Callback)>;

    enum class Problem {
        None,
        NoService,    // a Wayland session whose compositor offers no display configuration
        NoCommonMode, // the displays share no resolution, so they cannot mirror
        NoAnswer,     // the compositor held a call past the bound
        Refused,      // the compositor answered with an error
    };

    explicit MirroringModel(QObject *parent = nullptr);
    // RandR. `display` names the X display to act on (empty: the session's own); without
    // `canSwitch` the displays are only read.
    MirroringModel(Reader reader, Runner run, bool canSwitch, const QByteArray &display = {},
                   QObject *parent = nullptr);
    // The compositor's display configuration on `bus`, each call bounded by `timeoutMs`; where
    // nobody offers it, `fallback` reads the displays.
    MirroringModel(Reader fallback, const QDBusConnection &bus, int timeoutMs, QObject *parent = nullptr);
    ~MirroringModel() override;

    DisplayArrangement arrangement() const { return m_arrangement; }
    int externalCount() const { return m_arrangement.externalCount(); }
    bool isMirrored() const { return m_arrangement.isMirrored; }
    QString summary() const { return summary(m_arrangement); }
    static QString summary(const DisplayArrangement &arrangement);
    Problem problem() const { return m_problem; }
    QString problemText() const;
    bool canSwitch() const { return m_problem != Problem::NoService && m_problem != Problem::NoCommonMode; }
    // The compositor's last state (GNOME Wayland sessions only).
    MutterState compositorState() const { return m_state; }

    // Mirrors every external display onto the main one, or extends the desktop onto them.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void openDisplaySettings() const;
    Q_INVOKABLE void read();

signals:
    void changed();
    // A switch has been handed to the system (tests wait for it).
    void switched();
    // The displays have been read (tests wait for it).
    void displaysRead();

private:
    MirroringModel(Reader reader, Runner run, bool canSwitch, const QByteArray &display,
                   std::optional<QDBusConnection> bus, int timeoutMs, QObject *parent);
    // Reads the outputs on a worker; `then` runs once the newest read is in.
    void readOutputs(std::function<void()> then = {});
    void readCompositor();
    void takeCompositorState(const MutterState &state);
    void compositorFailed(MutterDisplayConfig::Outcome outcome);
    void toggleCompositor();
    void setState(const DisplayArrangement &arrangement, Problem problem);

    Reader m_reader;
    Runner m_run;
    QByteArray m_display;
    DisplayArrangement m_arrangement;
    Problem m_problem = Problem::None;
    MutterDisplayConfig *m_compositor = nullptr; // none on X11, or once the compositor proved to lack it
    MutterState m_state;
    bool m_reading = false;
    bool m_readAgain = false;
    bool m_switching = false;
    bool m_readingOutputs = false;
    bool m_readOutputsAgain = false;
    QList<std::function<void()>> m_afterOutputs;
};
