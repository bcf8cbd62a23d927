#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The assistant's settings.
class AskPrefs : public QObject, public SharedSettings<AskPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The local chat server's address; empty: the usual local servers' own addresses.
    Q_PROPERTY(QString askServer READ askServer WRITE setAskServer NOTIFY askServerChanged)

public:
    explicit AskPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QString askServer() const { return m_askServer.get(); }
    void setAskServer(const QString &value) { m_askServer.set(value); }

    // Whether an address may be used: empty, or a server on this computer.
    Q_INVOKABLE static bool isUsableServer(const QString &address);

signals:
    void askServerChanged();

private:
    Setting<QString> m_askServer;
};
