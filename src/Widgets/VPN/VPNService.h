#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QSet>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

#include "Support/Service.h"
#include "Widgets/VPN/NetworkManagerValues.h"

class Preferences;
class QDBusServiceWatcher;

// The VPN and WireGuard connections set up in NetworkManager, with their states, read over
// D-Bus once a tile has started it and again whenever NetworkManager announces a change of
// them; connects and disconnects them. Without NetworkManager the list is empty. Only the
// newest refresh publishes.
class VPNService : public Service, public SharedInstance<VPNService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // {id, name, status, statusText, on, busy} per connection, in NetworkManager's order.
    Q_PROPERTY(QVariantList connections READ connectionRows NOTIFY changed)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(bool hasPrimary READ hasPrimary NOTIFY changed)
    Q_PROPERTY(QString primaryId READ primaryId NOTIFY changed)
    Q_PROPERTY(QString primaryName READ primaryName NOTIFY changed)
    Q_PROPERTY(QString primaryStatus READ primaryStatus NOTIFY changed)
    Q_PROPERTY(bool connected READ isConnected NOTIFY changed)
    Q_PROPERTY(QString subtitle READ primarySubtitle NOTIFY changed)

public:
    struct Connection
    {
        QString id;     // the connection's uuid
        QString name;
        QString status; // "Connecting", "Connected", "Disconnecting", "Disconnected"
        bool operator==(const Connection &) const = default;
        QString statusText() const;
    };

    static constexpr std::chrono::milliseconds callTimeout{4000};
    static constexpr std::chrono::milliseconds toggleDelay{1000};
    static constexpr std::chrono::milliseconds addressDelay{2000};

    struct Options
    {
        Preferences *prefs = nullptr;         // none: the shared one
        std::optional<QDBusConnection> bus;   // nothing: the system bus
        std::optional<bool> samples;          // nothing: the sample-data mode
        std::chrono::milliseconds callTimeout = VPNService::callTimeout;
        std::chrono::milliseconds toggleDelay = VPNService::toggleDelay;
        std::chrono::milliseconds addressDelay = VPNService::addressDelay;
        // Looks the public address up again; empty: the network information service.
        std::function<void()> refreshAddress;
        // The country shown beside "Connected": a name, a flag; empty: the network information service.
        std::function<std::optional<QString>()> countryName;
        std::function<QString()> flag;
    };

    explicit VPNService(Options options, QObject *parent = nullptr);
    ~VPNService() override;

    Q_INVOKABLE void refresh();
    // Stops a connected or connecting connection, starts any other; looks again a second later.
    Q_INVOKABLE void toggle(const QString &id);
    // The desktop's network settings.
    Q_INVOKABLE static void openSettings();

    // The program and its arguments that open the VPN settings on this desktop, the first found
    // by `find` (a path, or empty when missing).
    static std::optional<QStringList> settingsCommand(const QString &currentDesktop,
                                                      const std::function<QString(const QString &)> &find);

    const QList<Connection> &connections() const { return m_connections; }
    bool isLoaded() const { return m_loaded; }
    bool isStarted() const { return hasStarted(); }
    // Whether NetworkManager's announcements are followed.
    bool isFollowing() const { return isRunning(); }
    // The first connected one, else the first one.
    std::optional<Connection> primary() const;
    // The tile's second line for a connection.
    QString subtitle(const std::optional<Connection> &connection) const;

    QVariantList connectionRows() const;
    bool hasPrimary() const { return primary().has_value(); }
    QString primaryId() const;
    QString primaryName() const;
    QString primaryStatus() const;
    bool isConnected() const;
    QString primarySubtitle() const { return subtitle(primary()); }

signals:
    void changed();
    // The newest refresh has ended, whether or not anything changed (tests).
    void refreshed();

private slots:
    void onConnectionUpdated(const QDBusMessage &message);
    // NetworkManager announced a change: one refresh for a burst of them.
    void refreshSoon();

private:
    // Following starts with a read of its own: each start() reads at once unless the run that
    // follows will.
    void onStartCalled(bool first) override;
    void onStart() override;
    void onStop() override;
    // Subscribes to NetworkManager's announcements (`on`) or drops them.
    void follow(bool on);
    struct Pass;
    struct Paths
    {
        QString settings;
        QString active;
    };
    void call(const QString &path, const QString &interface, const QString &method, const QVariantList &arguments,
              std::function<void(const QDBusMessage &)> done);
    void readSettings(const std::shared_ptr<Pass> &pass);
    void readActive(const std::shared_ptr<Pass> &pass);
    void settle(const std::shared_ptr<Pass> &pass);
    void publish(quint64 generation, const QList<Connection> &list, const QHash<QString, Paths> &paths);

    Options m_options;
    QDBusConnection m_bus;
    bool m_samples = false;

    QList<Connection> m_connections;
    QHash<QString, Paths> m_paths; // by uuid
    bool m_loaded = false;
    QTimer m_soon;
    QDBusServiceWatcher *m_owner = nullptr;
    quint64 m_generation = 0;

    // Settings by connection path, read once and again after the connection's Updated signal.
    QHash<QString, std::optional<NetworkManagerValues::VpnEntry>> m_settings;
    QSet<QString> m_watched;
};
