#include <QGuiApplication>
#include <QDir>
#include <QMetaProperty>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

#include "fakes/FakeCalendarStore.h"
#include "harness/PrivateBus.h"
#include "Preferences.h"
#include "Support/Endpoints.h"
#include "Support/HttpClient.h"

Q_IMPORT_QML_PLUGIN(TamselPlugin)

// Sanitizer settings live in the test programs themselves, so a test run by hand behaves as
// under CTest. A leak report is suppressed only by the function that leaks, and only where the
// memory is a library's own; whole libraries only where we never allocate through them
// (graphics drivers and fonts). Ours are never suppressed.
// Weak, so that a test program may put its own in place.
extern "C" __attribute__((weak)) const char *__asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=0:strict_string_checks=1";
}
extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libfreetype.so\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libGL.so\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           // The calendar server's client library makes its source registry's object manager on
           // a thread of its own and ends that thread after the registry is let go, which can be
           // after the exit. (Seen only with slow unwinding: glib keeps no frame pointers.)
           "leak:e_dbus_object_manager_client_new_for_bus_sync\n"
           // The same, for a server that starts after the registry was made: that thread's loop
           // makes the server's objects as they appear.
           "leak:g_initable_new\n"
           // Qt Quick's scene graph keeps the texture of an image it showed in its render
           // context's cache, which no public call empties; what hangs off it goes with it.
           "leak:QSGTexture::QSGTexture\n";
}

// Qt ends its D-Bus and thread-pool threads after main returns: it waits for each thread's loop
// to end, but the thread lets go of its own data a moment later, from its thread-exit handler,
// and a leak check made in that moment reports the data as lost. This handler runs after Qt's
// exit handlers (it is registered before any of them) and before the leak check (registered
// before it, by the sanitizer), and lets those threads go first. Plain system calls: Qt is gone.
namespace {

bool anyQtWorkerLeft()
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return false;
    bool found = false;
    while (dirent *task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", task->d_name);
        FILE *comm = std::fopen(path, "re");
        if (!comm)
            continue;
        char name[32] = {};
        if (std::fgets(name, sizeof name, comm)) {
            name[std::strcspn(name, "\n")] = '\0';
            found = found || !std::strcmp(name, "QDBusConnection") || !std::strcmp(name, "Thread (pooled)");
        }
        std::fclose(comm);
    }
    closedir(tasks);
    return found;
}

void awaitQtWorkers()
{
    for (int i = 0; i < 300 && anyQtWorkerLeft(); ++i)
        usleep(10 * 1000);
}

[[gnu::constructor]] void registerAwaitQtWorkers()
{
    std::atexit(awaitQtWorkers);
}

// The one settings object lives as long as the program and every view's QML reads it, so a
// test that changes it would hand the change to whichever test runs next. Each test gets it
// back as the program started with it: every setting a test changed is written back.
class SharedPreferencesReset : public ::testing::EmptyTestEventListener
{
public:
    void OnTestProgramStart(const ::testing::UnitTest &) override
    {
        Preferences &prefs = Preferences::shared();
        const QMetaObject &meta = Preferences::staticMetaObject;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            if (property.isWritable())
                m_start.append({property, property.read(&prefs)});
        }
    }

    void OnTestEnd(const ::testing::TestInfo &) override
    {
        Preferences &prefs = Preferences::shared();
        // Twice: some settings reshape others as they are written (the enabled kinds add their
        // pages to the order).
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto &[property, value] : m_start) {
                if (property.read(&prefs) != value)
                    property.write(&prefs, value);
            }
        }
    }

private:
    QList<std::pair<QMetaProperty, QVariant>> m_start;
};

} // namespace

// Every test program runs offscreen with config and state folders of its own, so no test reads or
// writes the user's settings or calendars.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    auto home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", (home->path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home->path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home->path() + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_STATE_HOME", (home->path() + QStringLiteral("/state")).toUtf8());
    // No test reaches the network: every web service row points at a closed port on this
    // machine unless the test points it elsewhere.
    for (const char *id : Endpoints::ids()) {
        const QByteArray name = "TAMSEL_ENDPOINT_" + QByteArray(id).toUpper();
        if (qEnvironmentVariableIsEmpty(name.constData()))
            qputenv(name.constData(), "http://127.0.0.1:1");
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tamsel"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("tamsel.app"));
    // A session bus of the program's own. On a bus shared with the test programs running beside
    // it, their names coming and going reach this one's bus watchers at any moment, the last ones
    // after the application object is gone, where Qt queues them and never frees them. The
    // daemon is never stopped here: it ends with this process (it is told so when it starts),
    // after Qt's bus thread.
    static PrivateBus *ownBus = new PrivateBus;
    if (ownBus->isUp())
        qputenv("DBUS_SESSION_BUS_ADDRESS", ownBus->address().toUtf8());
    // No test reaches the desktop's calendars unless it makes a store of its own.
    FakeCalendarStore calendars;
    CalendarStore::setShared(&calendars);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SharedPreferencesReset);
    const int rc = RUN_ALL_TESTS();
    // What Qt frees only from its event loop (deferred deletions of scene-graph textures and
    // network objects, replies queued to objects that are gone) is freed before the exit, so
    // that the leak check reports what is really lost.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The shared web client goes while the application still runs, not in its destructor, where
    // its network thread can no longer end through an event loop and is left half torn down for
    // the leak check. (Made here if no test made it: it opens nothing until first used.)
    delete &HttpClient::shared();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Qt Quick keeps images it no longer shows in a cache of its own, with their textures;
    // releasing a window's resources empties that cache.
    {
        QQuickWindow window;
        window.releaseResources();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CalendarStore::setShared(nullptr);
    // The daemon read its configuration when it started.
    QDir(ownBus->folder()).removeRecursively();
    return rc;
}
