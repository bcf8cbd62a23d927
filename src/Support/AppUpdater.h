#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQuickView;
class QQmlEngine;
class UserDefaults;

// Updates come with the system's package updates, so the updater only keeps the user's
// automatic-check choice and, when asked to check, says where updates come from.
class AppUpdater : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isEnabled READ isEnabled CONSTANT)
    Q_PROPERTY(bool automaticallyChecks READ automaticallyChecks WRITE setAutomaticallyChecks
                   NOTIFY automaticallyChecksChanged)

public:
    // The updater's controller: started once, lives for the process.
    class Controller
    {
    public:
        explicit Controller(UserDefaults &defaults);
        ~Controller();
        bool isStarted() const { return m_started; }
        bool automaticallyChecksForUpdates() const;
        void setAutomaticallyChecksForUpdates(bool on);
        // A check the user asked for: a small window telling where updates come from.
        void checkForUpdates();
        QQuickView *window() const { return m_window.get(); }

    private:
        UserDefaults &m_defaults;
        bool m_started = false;
        std::unique_ptr<QQuickView> m_window;
    };

    static constexpr const char *automaticChecksKey = "automaticallyChecksForUpdates";

    static AppUpdater &shared();
    static AppUpdater *create(QQmlEngine *, QJSEngine *);

    explicit AppUpdater(UserDefaults &defaults, QObject *parent = nullptr);
    ~AppUpdater() override;

    bool isEnabled() const { return m_isEnabled; }
    Controller &controller();
    bool hasController() const { return m_controller != nullptr; }

    bool automaticallyChecks();
    void setAutomaticallyChecks(bool on);

    // The menu's and the About page's "Check for Updates…".
    Q_INVOKABLE void checkForUpdates();

signals:
    void automaticallyChecksChanged();

private:
    bool m_isEnabled = true;
    UserDefaults &m_defaults;
    std::unique_ptr<Controller> m_controller;
};
