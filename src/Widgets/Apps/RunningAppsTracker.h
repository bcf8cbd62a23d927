#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class DesktopWindows;
class WindowAppResolver;

// The applications that have a window, by entry identity, rebuilt whenever the window
// manager's client list changes. Programs without windows do not count.
class RunningAppsTracker : public QObject
{
    Q_OBJECT
public:
    static RunningAppsTracker &shared();
    RunningAppsTracker(DesktopWindows *windows, WindowAppResolver *resolver, QObject *parent = nullptr);

    const QSet<QString> &runningPaths() const { return m_running; }
    // Whether the application of an entry path (a pinned location) has a window.
    bool isRunning(const QString &path) const;
    // The application's most recently mapped window.
    std::optional<quint64> newestWindow(const QString &path) const;

signals:
    void runningPathsChanged();

private:
    void update();

    DesktopWindows *m_windows;
    WindowAppResolver *m_resolver;
    QSet<QString> m_running;
    QHash<QString, quint64> m_newest;
};
