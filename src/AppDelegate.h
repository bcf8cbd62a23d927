#pragma once

#include <QObject>

// Runs the launch: the keychain copy from the earlier product, then every long-lived service
// in a fixed order and finally the bar.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    explicit AppDelegate(QObject *parent = nullptr);

    // Called once the event loop runs.
    void applicationDidFinishLaunching();
    bool hasStarted() const { return m_started; }

private:
    void startTamsel();

    bool m_started = false;
};
