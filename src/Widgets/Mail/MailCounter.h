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

// What one question to the mail program or store found.
struct MailAnswer
{
    enum class Status {
        Counted,       // `count` holds the program's answer, a negative one meaning closed
        Closed,        // the program is not running
        OpenUncounted, // the program runs, but its count cannot be read from outside
        NoMailbox,     // no mail store is set up
        NotInstalled,  // the store is set up, the program that counts it is missing
        NoAnswer,      // nothing usable came back
    };
    Status status = Status::NoAnswer;
    QString count;
    QString program; // the client or tool the texts name; empty for a plain store

    static MailAnswer counted(const QString &count, const QString &program = {}) { return {Status::Counted, count, program}; }
    static MailAnswer of(Status status, const QString &program = {}) { return {status, {}, program}; }
    bool operator==(const MailAnswer &) const = default;
};

// Asks the mail program how many messages wait unread in its inbox.
class MailBridge
{
public:
    using Done = std::function<void(MailAnswer)>;
    virtual ~MailBridge() = default;
    // `done` runs later on the calling thread.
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
    Q_PROPERTY(QString detail READ detail NOTIFY unreadChanged)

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

    // Opens the desktop's mail program.
    Q_INVOKABLE void openMail();

    // What the tile knows: before the first answer it is waiting.
    struct State
    {
        enum class Status { Waiting, Counted, Closed, OpenUncounted, NoMailbox, NotInstalled, NoAnswer };
        Status status = Status::Waiting;
        std::optional<qint64> unread; // only while counted
        QString program;
        bool operator==(const State &) const = default;
    };

    std::optional<qint64> unread() const { return m_state.unread; }
    State state() const { return m_state; }
    QString summary() const;
    // A second line where the summary alone would mislead; empty otherwise.
    QString detail() const;
    // Empty when no badge is shown.
    QString badge() const;

    // The new count after an answer; `current` when the answer is no number.
    static std::optional<qint64> applied(std::optional<qint64> current, const std::optional<QString> &answer);
    // The tile's state after an answer. An answer with nothing usable keeps what was known.
    static State next(const State &current, const MailAnswer &answer);

signals:
    void unreadChanged();

private:
    QVariant unreadValue() const { return m_state.unread ? QVariant(*m_state.unread) : QVariant(); }
    void refresh();
    // Each start() refreshes at once; the first also starts the minute timer.
    void onStartCalled(bool) override { refresh(); }
    void poll() override { refresh(); }
    void onStart() override { watch(); }
    void onStop() override;
    // Follows the bridge's paths while running.
    void watch();

    std::unique_ptr<MailBridge> m_bridge;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    State m_state;
};
