#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// The one way the program posts a notification. Every poster (meeting reminders, water
// reminders, trip alerts, parcels, site alerts) goes through post(); a click on a notification
// opens the link its poster gave. Calls never block and never report failure.
class Notifier : public QObject
{
    Q_OBJECT
public:
    // Meeting reminders with a link carry this category, which adds a "Join" button.
    static inline const QString meetingCategory = QStringLiteral("TAMSEL_MEETING");
    static inline const QString joinAction = QStringLiteral("TAMSEL_JOIN");

    static Notifier &shared();
    // Tests swap in a fake; nullptr restores the real one. The caller keeps ownership.
    static void setShared(Notifier *notifier);

    // Whether the program runs with its application identity. Without it (a bare test binary
    // or tool) nothing is asked of the desktop and nothing is posted.
    static bool hasAppIdentity();
    // What turning a reminder on asks for: notification rights, only with that identity.
    static void askForPermission();

    // Listens for clicks and asks the server what it can show; once, early at start-up.
    virtual void setUp() = 0;
    // Desktops grant notifications to every program; this checks that a server is there.
    virtual void requestPermission() = 0;
    // Posts at once. A later post with an equal `id` takes the place of the earlier one.
    virtual void post(const QString &id, const QString &title, const QString &body, const QUrl &url = {},
                      const QString &category = {}) = 0;

    // Only web links are opened from a notification: links come from invitations and the web.
    static bool isOpenableLink(const QUrl &url);

protected:
    using QObject::QObject;
};

// org.freedesktop.Notifications on the session bus.
class DBusNotifier : public Notifier
{
    Q_OBJECT
public:
    struct Options
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        std::function<bool()> hasIdentity = &Notifier::hasAppIdentity;
        // Opens a link the user clicked; the program's URL opener unless a test replaces it.
        std::function<void(const QUrl &)> openUrl;
    };

    DBusNotifier();
    explicit DBusNotifier(Options options, QObject *parent = nullptr);

    void setUp() override;
    void requestPermission() override;
    void post(const QString &id, const QString &title, const QString &body, const QUrl &url = {},
              const QString &category = {}) override;

    // What the server said it can do; empty until it answered.
    QStringList capabilities() const { return m_capabilities.value_or(QStringList()); }

    // "&", "<" and ">" as entities, for servers that read bodies as markup.
    static QString escapeMarkup(const QString &text);

private slots:
    void onActionInvoked(uint serverId, const QString &actionKey);
    void onNotificationClosed(uint serverId, uint reason);

private:
    struct Request
    {
        QString id, title, body;
        QUrl url;
        QString category;
    };
    void askCapabilities();
    void send(const Request &request);
    void sendWaiting();

    Options m_options;
    bool m_setUp = false;
    bool m_askingCapabilities = false;
    std::optional<QStringList> m_capabilities;
    // Posts that wait for the server's capabilities, in order.
    QList<Request> m_waiting;
    // Our identifier -> the server's, so that an equal identifier replaces.
    QHash<QString, uint> m_serverIds;
    // Identifiers with a Notify call in flight, and the newest post made meanwhile for each.
    QHash<QString, std::optional<Request>> m_inFlight;
    // The server's identifier -> the link a click opens.
    QHash<uint, QUrl> m_links;
};
