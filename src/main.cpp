#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

#include "Platform/QuitSignals.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "Support/AppLanguage.h"
#include "Support/SnapshotHooks.h"
#include "TamselApp.h"

Q_IMPORT_QML_PLUGIN(TamselPlugin)

namespace {

// The bar places its own window and keeps it above others, which Wayland does not let a
// client do: in a Wayland session it runs through XWayland unless told otherwise.
void preferX11OnWayland()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// The bar redraws little and small: the software scene graph keeps it at about a third of the
// memory OpenGL takes, at the same idle CPU time (benchmarks/idle.sh). QT_QUICK_BACKEND still
// chooses another.
void preferSoftwareSceneGraph()
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace

int main(int argc, char *argv[])
{
    preferX11OnWayland();
    preferSoftwareSceneGraph();
    QApplication app(argc, argv);
    if (SnapshotHooks::listKindsIfAsked())
        return 0;
    QApplication::setApplicationName(QStringLiteral("Tamsel"));
    QApplication::setOrganizationDomain(QStringLiteral("tamsel.app"));
    QApplication::setQuitOnLastWindowClosed(false);
    QuitSignals::install();

    UserDefaults::standard();
    // Before the settings store and any view exist, so every text (the first profile's name
    // included) is made in the chosen language.
    AppLanguages::installTranslators(app);
    TamselApp tamsel(Preferences::shared());
    tamsel.launch();
    const int rc = QApplication::exec();
    UserDefaults::flushAll();
    return rc;
}
