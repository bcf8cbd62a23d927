#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

#include "Platform/BlueZ.h"
#include "Support/Service.h"
#include "Widgets/Devices/AccessoryBatteries.h"

class Preferences;

// The user's paired Bluetooth headphones, AirPods first: their name and connection, and one
// call to connect or disconnect them. Read when the tile shows, after each toggle and whenever
// the Bluetooth daemon announces a device that comes, goes, connects or disconnects, while the
// headphones tile is on the bar.
class Headphones : public Service, public SharedInstance<Headphones>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Empty when no paired audio device exists.
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(bool canToggle READ canToggle NOTIFY changed)

public:
    struct Options
    {
        QDBusConnection bus = QDBusConnection::systemBus();
        Preferences *prefs = nullptr; // none: the shared one
        std::optional<bool> demo;     // none: the sample-data switch
        std::chrono::milliseconds callTimeout{30000};
    };
    explicit Headphones(Options options, QObject *parent = nullptr);

    using Choice = AccessoryBatteries::HeadphoneChoice;
    static std::optional<Choice> choose(const BlueZ::Objects &objects)
    {
        return AccessoryBatteries::chooseHeadphones(objects);
    }
    static QString statusText(bool working, bool connected, bool hasName);
    static QString symbolFor(const QString &name);

    QString name() const { return m_name; }
    bool isConnected() const { return m_connected; }
    bool isWorking() const { return m_working; }
    QString status() const { return statusText(m_working, m_connected, !m_name.isEmpty()); }
    QString symbol() const { return symbolFor(m_name); }
    bool canToggle() const { return !m_name.isEmpty() && !m_working; }

    Q_INVOKABLE void refresh();
    // What the tile does when it comes on screen: read, if the headphones widget is on the bar.
    Q_INVOKABLE void tileShown();
    Q_INVOKABLE void toggle();

signals:
    void changed();

public:
    // Whether the daemon's announcements are being heard.
    bool isFollowing() const { return m_announcements != nullptr; }

private:
    void onStart() override;
    void onStop() override;
    void apply(const std::optional<Choice> &choice);

    AccessoryAnnouncements *m_announcements = nullptr;

    Options m_options;
    bool m_demo;
    QString m_name;
    QString m_address;
    bool m_connected = false;
    bool m_working = false;
};
