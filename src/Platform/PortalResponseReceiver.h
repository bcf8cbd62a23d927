#pragma once

#include <QObject>
#include <QVariantMap>

#include <functional>

// Receives one org.freedesktop.portal.Request's Response signal; QDBusConnection::connect needs
// a slot on a QObject, so this forwards it to a function.
class PortalResponseReceiver : public QObject
{
    Q_OBJECT
public:
    std::function<void(uint, const QVariantMap &)> onResponse;

public slots:
    void response(uint code, const QVariantMap &results)
    {
        if (onResponse)
            onResponse(code, results);
    }
};
