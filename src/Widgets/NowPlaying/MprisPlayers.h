#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The media players running on the bus, followed as they come and go and as they announce
// changes, and the two things asked of them: their Player properties and a transport command.
class PlayerBus : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(std::optional<QVariantMap>)>;

    // Starts following the players; later calls add nothing.
    virtual void start() = 0;
    // Stops following them and forgets them until the next start.
    virtual void stop() {}
    // The players' bus names, in name order.
    virtual QStringList names() const = 0;
    // The Player interface's properties (Metadata as a map), or nothing when the player does not
    // answer in time. `done` runs once, later, unless `context` is gone by then.
    virtual void properties(const QString &name, QObject *context, Done done) = 0;
    // "PlayPause", "Next" or "Previous"; the answer is not waited for.
    virtual void command(const QString &name, const QString &method) = 0;

signals:
    void namesChanged();
    // The player announced new Player properties or a jump within its track.
    void playerChanged(const QString &name);

protected:
    using QObject::QObject;
};

class MprisPlayers : public PlayerBus
{
    Q_OBJECT
public:
    static constexpr int callTimeoutMs = 2000;

    explicit MprisPlayers(QDBusConnection bus = QDBusConnection::sessionBus(), int timeoutMs = callTimeoutMs,
                          QObject *parent = nullptr);

    void start() override;
    void stop() override;
    QStringList names() const override;
    void properties(const QString &name, QObject *context, Done done) override;
    void command(const QString &name, const QString &method) override;

    // The Player properties as they come off the bus, with Metadata made a map.
    static QVariantMap normalised(const QVariantMap &properties);

private slots:
    void nameOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);
    void propertiesChanged(const QDBusMessage &message);
    void seeked(const QDBusMessage &message);

private:
    void announce(const QString &sender);
    void askOwner(const QString &name);

    QDBusConnection m_bus;
    int m_timeoutMs;
    bool m_started = false;
    quint64 m_generation = 0;
    QSet<QString> m_names;
    // Each player's unique connection name: a change counts only from the player itself.
    QHash<QString, QString> m_owners;
};
