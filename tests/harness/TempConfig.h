#pragma once

#include <QTemporaryDir>

#include "Platform/UserDefaults.h"

// Points the settings store (its configuration and state folders) at a fresh, empty folder for
// one test, and back afterwards.
class TempConfig
{
public:
    TempConfig()
    {
        m_previous = qgetenv("XDG_CONFIG_HOME");
        m_previousState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
        qputenv("XDG_STATE_HOME", stateHome().toUtf8());
        UserDefaults::resetAll();
    }
    ~TempConfig()
    {
        UserDefaults::resetAll();
        qputenv("XDG_CONFIG_HOME", m_previous);
        qputenv("XDG_STATE_HOME", m_previousState);
    }
    TempConfig(const TempConfig &) = delete;
    TempConfig &operator=(const TempConfig &) = delete;

    QString path() const { return m_dir.path(); }
    QString tamselDir() const { return m_dir.path() + QStringLiteral("/tamsel"); }
    QString stateHome() const { return m_dir.path() + QStringLiteral("/state"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    QByteArray m_previousState;
};
