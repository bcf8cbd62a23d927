#pragma once

#include "Platform/GlobalKeyGrabber.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QHash>
#include <QList>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>

class QDBusMessage;
class QDBusServiceWatcher;

// One shortcut as the portal takes and gives it: its id and its properties ("description",
// "preferred_trigger"; "trigger_description" in answers).
struct PortalShortcut
{
    QString id;
    QVariantMap properties;

    bool operator==(const PortalShortcut &) const = default;
};
Q_DECLARE_METATYPE(PortalShortcut)
QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut);
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut);

// Global keys through the desktop's org.freedesktop.portal.GlobalShortcuts (Wayland sessions
// where the compositor offers it). The portal answers later: a grab is taken at once and bound
// with the others in one session shortly after; the desktop may ask the user to confirm or to
// choose other keys. Presses count only when they come from the portal itself and name our
// session. The portal's name is watched: a portal that starts later, or again after a crash,
// gets the keys bound anew, and only its own presses count from then on.
class PortalKeyGrabber final : public GlobalKeyGrabber
{
    Q_OBJECT
public:
    static constexpr const char *portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char *portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char *shortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";

    // `appId`: the desktop id the portal should know us by (not registered when empty).
    PortalKeyGrabber(const QDBusConnection &bus, const QString &appId);
    ~PortalKeyGrabber() override;

    std::optional<Handle> grab(quint32 id, QChar letter, Qt::KeyboardModifiers modifiers) override;
    void release(Handle handle) override;
    void describe(quint32 id, const QString &name, const QString &description) override;
    Route route() const override { return m_route; }
    Answer answer() const override { return m_answer; }

    // The session's handle while one is open, and whether the wanted keys are bound in it.
    QString session() const { return m_session; }
    bool isBound() const { return m_answer == Answer::Granted; }

    // How long the portal may take to answer a request: creating a session asks nobody, a
    // binding may wait for the user's dialog. A request unanswered by then counts as failed.
    void setAnswerTimeouts(std::chrono::milliseconds session, std::chrono::milliseconds binding)
    {
        m_sessionTimeout = session;
        m_bindingTimeout = binding;
    }

    // The portal's form of a trigger ("ALT+LOGO+l"); empty when the letter has none.
    static QString trigger(QChar letter, Qt::KeyboardModifiers modifiers);

signals:
    // The wanted keys were bound (or refused: see isBound()).
    void bindingFinished();

private slots:
    void onActivated(const QDBusMessage &message);
    void onResponse(const QDBusMessage &message);

private:
    struct Registration
    {
        Handle handle = 0;
        quint32 id = 0;
        QString trigger;
    };
    struct Label
    {
        QString name;
        QString description;
    };

    struct Pending
    {
        quint64 id = 0;
        std::function<void(uint, const QVariantMap &)> done;
    };

    void setRoute(Route route);
    void setAnswer(Answer answer);
    void greet();
    void askVersion();
    void onOwnerChanged(const QString &newOwner);
    // Forgets everything the last portal held for us: its session, its pending requests.
    void forgetPortal();
    void scheduleSync();
    void sync();
    QList<PortalShortcut> wanted() const;
    QString nameOf(quint32 id) const;
    void closeSession();
    void closeSessionAt(const QString &path);
    // The path the portal gives the request or session (`kind`) made under `token` for us.
    QString tokenPath(const QString &kind, const QString &token) const;
    // Calls `method` on the portal with a fresh request token in `options` (the last
    // argument); `done` hears the request's Response.
    void request(const QString &method, QVariantList arguments, std::chrono::milliseconds timeout,
                 std::function<void(uint, const QVariantMap &)> done);
    void finishRequest(const QString &path, uint code, const QVariantMap &results);

    QDBusConnection m_bus;
    QString m_appId;
    Route m_route = Route::Unknown;
    QString m_portalOwner;
    QList<Registration> m_registrations;
    QHash<quint32, Label> m_labels;
    Handle m_nextHandle = 1;
    quint32 m_nextToken = 1;

    QDBusServiceWatcher *m_watcher = nullptr;
    // Answers to an earlier askVersion() than the last are stale.
    quint64 m_asking = 0;
    std::chrono::milliseconds m_sessionTimeout{15000};
    std::chrono::milliseconds m_bindingTimeout{300000};

    QString m_session;
    // The keys last asked for, whatever the answer: the same keys are not asked for again.
    QList<PortalShortcut> m_askedSet;
    Answer m_answer = Answer::Pending;
    bool m_busy = false;
    bool m_syncQueued = false;
    quint64 m_nextRequest = 1;
    QHash<QString, Pending> m_pending;
    // Why the request just ended without the portal's answer, for the failure line.
    std::optional<QString> m_failure;
};
