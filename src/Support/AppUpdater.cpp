/*
 * Passes the calls made from QML on to a controller, which is created when first needed. The
 * controller keeps no copy of the automatic-check choice but reads and writes the settings object
 * directly, and it owns the notice window. Both classes hold that settings object by reference, so
 * it must outlive them.
 */
#include "Support/AppUpdater.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickView>

#include "Platform/UserDefaults.h"
#include "Support/AppWindows.h"

AppUpdater::Controller::Controller(UserDefaults &defaults)
    : m_defaults(defaults)
    , m_started(true)
{
}

// Defined here because the header only declares QQuickView, and the unique_ptr needs the full type
// to delete it.
AppUpdater::Controller::~Controller() = default;

bool AppUpdater::Controller::automaticallyChecksForUpdates() const
{
    // With no stored value, automatic checks count as on.
    return m_defaults.boolean(QString::fromLatin1(automaticChecksKey)).value_or(true);
}

void AppUpdater::Controller::setAutomaticallyChecksForUpdates(bool on)
{
    m_defaults.set(QString::fromLatin1(automaticChecksKey), on);
}

void AppUpdater::Controller::checkForUpdates()
{
    // The window is built once and kept after it is closed, so later checks just bring it forward
    // again.
    if (!m_window) {
        const QSize size(420, 150);
        m_window = AppWindows::makeView(
            QCoreApplication::translate("AppUpdater", "Check for Updates"),
            QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/Support/UpdateNotice.qml")), size, size,
            QGuiApplication::palette().color(QPalette::Window),
            {{QStringLiteral("text"),
              QCoreApplication::translate("AppUpdater", "Tamsel is updated together with your system's packages.")},
             {QStringLiteral("informativeText"),
              QCoreApplication::translate("AppUpdater",
                                          "Use your system's software updates to get the latest version.")}});
        QQuickView *window = m_window.get();
        // The root is null if the QML did not load. Its accepted() signal is declared in QML and
        // has no C++ member to point to, hence the connection by name.
        if (QObject *root = window->rootObject())
            QObject::connect(root, SIGNAL(accepted()), window, SLOT(close()));
    }
    AppWindows::bringToFront(m_window.get());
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
    // Reading the automatic-check property is enough to create the controller; hasController()
    // tells whether that has happened without causing it.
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
    // Sent even when the value set equals the old one.
    emit automaticallyChecksChanged();
}

void AppUpdater::checkForUpdates()
{
    controller().checkForUpdates();
}
