#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "Support/Service.h"

class Preferences;
class QJSEngine;
class QQmlEngine;

// Asks the mail program how many messages wait unread in its inbox. The answer is a count,
// a negative number when the program is not running, or nothing usable.
class MailBridge
{
public:
    using Done = std::function<void(std::optional<QString>)>;
    virtual ~MailBridge() = default;
    // `done` runs later on the calling thread; nothing when there was no answer.
    virtual void unreadCount(Done done) = 0;
    // Files and folders whose changes may change the count, as of the last answer.
    virtual QStringList watchedPaths() const { return {}; }
    // Opens the mail program the count comes from; by default the desktop's mail handler.
    virtual void open();
};

// The unread count of the mail tile, refreshed each time a tile is shown, every minute while
// the mail kind is enabled, and soon after the mail store changes on disk.
class MailCounter : public Service, public SharedInstance<MailCounter>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant unread READ unreadValue NOTIFY unreadChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY unreadChanged)
    Q_PROPERTY(QString badge READ badge NOTIFY unreadChanged)

public:
    struct Options
    {
        std::unique_ptr<MailBridge> bridge; // none: the sample bridge in sample mode, else the desktop's mail
        Preferences *prefs = nullptr;       // none: the shared ones
        std::chrono::milliseconds interval{60'000};
        // How long the store must be still after a change before it is read again.
        std::chrono::milliseconds settle{1'000};
    };

    explicit MailCounter(Options options, QObject *parent = nullptr);

    // Refreshes at once; the first call also starts the minute timer.
    Q_INVOKABLE void start();
    // Opens the desktop's mail program.
    Q_INVOKABLE void openMail();

    std::optional<qint64> unread() const { return m_unread; }
    QString summary() const;
    // Empty when no badge is shown.
    QString badge() const;

    // The new count after an answer; `current` when the answer is no number.
    static std::optional<qint64> applied(std::optional<qint64> current, const std::optional<QString> &answer);

signals:
    void unreadChanged();

private:
    QVariant unreadValue() const { return m_unread ? QVariant(*m_unread) : QVariant(); }
    void refresh();
    bool needed() const override { return m_started && Service::needed(); }
    void poll() override { refresh(); }
    void onStart() override { watch(); }
    void onStop() override;
    // Follows the bridge's paths while running.
    void watch();

    std::unique_ptr<MailBridge> m_bridge;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    std::optional<qint64> m_unread;
    bool m_started = false;
};
