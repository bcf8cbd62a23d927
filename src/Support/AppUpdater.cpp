#include "Support/AppUpdater.h"

#include <QApplication>
#include <QMessageBox>
#include <QQmlEngine>

#include "Platform/UserDefaults.h"

AppUpdater::Controller::Controller(UserDefaults &defaults)
    : m_defaults(defaults)
    , m_started(true)
{
}

AppUpdater::Controller::~Controller()
{
    delete m_window;
}

bool AppUpdater::Controller::automaticallyChecksForUpdates() const
{
    return m_defaults.boolean(QString::fromLatin1(automaticChecksKey)).value_or(true);
}

void AppUpdater::Controller::setAutomaticallyChecksForUpdates(bool on)
{
    m_defaults.set(QString::fromLatin1(automaticChecksKey), on);
}

void AppUpdater::Controller::checkForUpdates()
{
    if (!m_window) {
        m_window = new QMessageBox(QMessageBox::Information,
                                   QApplication::translate("AppUpdater", "Check for Updates"),
                                   QApplication::translate(
                                       "AppUpdater",
                                       "Tamsel is updated together with your system's packages."),
                                   QMessageBox::Ok);
        m_window->setInformativeText(QApplication::translate(
            "AppUpdater", "Use your system's software updates to get the latest version."));
        m_window->setWindowModality(Qt::NonModal);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

AppUpdater &AppUpdater::shared()
{
    static AppUpdater *instance = new AppUpdater(UserDefaults::standard());
    return *instance;
}

AppUpdater *AppUpdater::create(QQmlEngine *, QJSEngine *)
{
    AppUpdater *u = &shared();
    QQmlEngine::setObjectOwnership(u, QQmlEngine::CppOwnership);
    return u;
}

AppUpdater::AppUpdater(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
}

AppUpdater::~AppUpdater() = default;

AppUpdater::Controller &AppUpdater::controller()
{
    if (!m_controller)
        m_controller = std::make_unique<Controller>(m_defaults);
    return *m_controller;
}

bool AppUpdater::automaticallyChecks()
{
    return controller().automaticallyChecksForUpdates();
}

void AppUpdater::setAutomaticallyChecks(bool on)
{
    // Observers re-read on the signal, so it follows the change.
    controller().setAutomaticallyChecksForUpdates(on);
    emit automaticallyChecksChanged();
}

void AppUpdater::checkForUpdates()
{
    controller().checkForUpdates();
}
