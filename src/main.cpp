#include <QCoreApplication>
#include <QGuiApplication>
#include <QDBusConnection>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

#include "CommandLine.h"
#include "Platform/AppId.h"
#include "Platform/BusIntake.h"
#include "Platform/LoginItem.h"
#include "Platform/QuitSignals.h"
#include "Platform/SingleInstance.h"
#include "Platform/UserDefaults.h"
#include "Preferences.h"
#include "SnapshotHooks.h"
#include "Support/AppLanguage.h"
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

// The running instance's interface on the session bus.
SingleInstance::Address instanceAddress()
{
    return {AppId::desktopId(), QStringLiteral("/app/tamsel/Tamsel"), AppId::desktopId()};
}

// Whether Qt has a display to open: one chosen by hand, or an X11 display (a Wayland session
// runs the bar through XWayland, see preferX11OnWayland()). Without one, the usage and the
// hand-over to a running bar still work: they need no window.
bool haveDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY");
}

// A start that finds the bar running hands its action over; what it exits with then, or -1
// when nobody (any more) holds the name.
int handOver(SingleInstance &instance, AppAction action)
{
    const bool quitting = action == AppAction::Quit;
    switch (instance.call(InstanceMethods::name(action), quitting)) {
    case SingleInstance::Outcome::Done:
        return 0;
    case SingleInstance::Outcome::NoneRunning:
        return -1;
    case SingleInstance::Outcome::Declined:
        fprintf(stderr, "tamsel: %s\n", qPrintable(instance.reason()));
        return 1;
    case SingleInstance::Outcome::Failed:
        break;
    }
    fputs("tamsel: the running Tamsel did not answer\n", stderr);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool display = haveDisplay();
    preferX11OnWayland();
    preferSoftwareSceneGraph();
    // The windowless application serves only the starts that end without a bar.
    std::unique_ptr<QCoreApplication> app = display ? std::make_unique<QGuiApplication>(argc, argv)
                                                    : std::make_unique<QCoreApplication>(argc, argv);
    if (display && SnapshotHooks::listKindsIfAsked())
        return 0;
    QCoreApplication::setApplicationName(QStringLiteral("Tamsel"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tamsel.app"));
    if (display) {
        QGuiApplication::setDesktopFileName(AppId::desktopId());
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    const CommandLine command = CommandLine::parse(QCoreApplication::arguments().mid(1));
    if (!command.error.isEmpty()) {
        fprintf(stderr, "tamsel: %s\n%s", qPrintable(command.error), qPrintable(CommandLine::usage()));
        return 2;
    }
    if (command.help) {
        fputs(qPrintable(CommandLine::usage()), stdout);
        return 0;
    }
    if (command.installDesktopEntry) {
        if (LoginItem::installApplicationEntry())
            return 0;
        fprintf(stderr, "tamsel: could not write %s\n", qPrintable(LoginItem::applicationEntryPath()));
        return 1;
    }
    // A peer's huge message must not leave the bar deaf on the bus.
    BusIntake::neverStopReading(QDBusConnection::sessionBus());
    SingleInstance instance(QDBusConnection::sessionBus(), instanceAddress(), InstanceMethods::all());
    if (!display) {
        // Nothing to claim: this start could not show the bar anyway.
        if (const int rc = handOver(instance, command.action); rc >= 0)
            return rc;
        if (command.action == AppAction::Quit)
            return 0;
        fputs("tamsel: no bar is running, and there is no display to show one on (DISPLAY is not set)\n",
              stderr);
        return 1;
    }
    // One bar per session: a later start hands its action to the running one and ends before
    // any window exists. A bar that is quitting gives its name up (or ends without answering):
    // then this start waits for the name to be free and takes it.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (instance.claim() != SingleInstance::Claim::Running)
            break;
        if (const int rc = handOver(instance, command.action); rc >= 0)
            return rc;
    }
    if (command.action == AppAction::Quit)
        return 0;
    if (!instance.owns() && instance.claim() == SingleInstance::Claim::Running) {
        fputs("tamsel: the running Tamsel did not answer\n", stderr);
        return 1;
    }
    instance.refusal = [](const QString &method) {
        const std::optional<AppAction> action = InstanceMethods::action(method);
        return action ? AppActions::whyNothingOpens(*action) : QString();
    };
    instance.onCall = [](const QString &method) {
        if (const std::optional<AppAction> action = InstanceMethods::action(method))
            AppActions::perform(*action);
    };
    // Once quitting, a later start is no longer handed to this one but takes the name itself.
    QObject::connect(app.get(), &QCoreApplication::aboutToQuit, &instance, &SingleInstance::release);
    QuitSignals::install();

    UserDefaults::standard();
    // Before the settings store and any view exist, so every text (the first profile's name
    // included) is made in the chosen language.
    AppLanguages::installTranslators(*app);
    TamselApp tamsel(Preferences::shared());
    tamsel.launch();
    // The bar shows at start anyway; opening a panel is the one thing left to do.
    if (command.action == AppAction::ShowQuickSend || command.action == AppAction::ShowAsk) {
        if (const QString why = AppActions::whyNothingOpens(command.action); !why.isEmpty())
            fprintf(stderr, "tamsel: %s\n", qPrintable(why));
        QMetaObject::invokeMethod(
            app.get(), [action = command.action] { AppActions::perform(action); }, Qt::QueuedConnection);
    }
    const int rc = QCoreApplication::exec();
    UserDefaults::flushAll();
    return rc;
}
