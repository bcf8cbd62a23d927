/*
 * Reads which displays are connected and switches them between mirrored and extended, by one of
 * two routes. With m_compositor set, reads and switches go over D-Bus to the compositor; without
 * it, m_reader runs off the UI thread and m_run starts the switching tool. Both routes answer
 * through callbacks, end in setState() and fold overlapping reads together with a pair of flags,
 * while m_switching holds back a second switch. When the compositor proves to lack the service,
 * the object drops to the reader route for good.
 */
#include "Widgets/System/MirroringModel.h"

#include <QGuiApplication>
#include <QScreen>

#include "Platform/OffThread.h"
#include "Platform/SettingsPanes.h"

// Where RandR can switch, no bus is passed and the compositor is not asked; otherwise the session
// bus is tried first and the reader is kept as the fallback.
MirroringModel::MirroringModel(QObject *parent)
    : MirroringModel([] { return DisplayMirroring::readOutputs(); },
                     [](const QString &tool, const QStringList &args, QObject *context, CommandRunner::Callback done) {
                         CommandRunner::run(tool, args, context, std::move(done));
                     },
                     DisplayMirroring::canSwitch(), {},
                     DisplayMirroring::canSwitch() ? std::nullopt : std::optional(QDBusConnection::sessionBus()),
                     MutterDisplayConfig::defaultTimeoutMs, parent)
{
}

MirroringModel::MirroringModel(Reader reader, Runner run, bool canSwitch, const QByteArray &display, QObject *parent)
    : MirroringModel(std::move(reader), std::move(run), canSwitch, display, std::nullopt, 0, parent)
{
}

// The runner is left empty, as toggle() goes to the compositor and stops at NoService once that is
// gone.
MirroringModel::MirroringModel(Reader fallback, const QDBusConnection &bus, int timeoutMs, QObject *parent)
    : MirroringModel(std::move(fallback), {}, false, {}, bus, timeoutMs, parent)
{
}

MirroringModel::MirroringModel(Reader reader, Runner run, bool canSwitch, const QByteArray &display,
                               std::optional<QDBusConnection> bus, int timeoutMs, QObject *parent)
    : QObject(parent), m_reader(std::move(reader)), m_run(std::move(run)), m_display(display)
{
    // With a bus the problem starts as None and the compositor's first answer settles it, so
    // canSwitch is not looked at.
    if (bus) {
        m_compositor = new MutterDisplayConfig(*bus, timeoutMs, this);
        connect(m_compositor, &MutterDisplayConfig::monitorsChanged, this, &MirroringModel::read);
    } else if (!canSwitch) {
        m_problem = Problem::NoService;
    }
    // Any change of the screens may be a display plugged in, taken away or rearranged.
    auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, &MirroringModel::read);
    };
    // The cast fails under a plain QCoreApplication, which has no screens to watch; the first read
    // below still happens.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        for (QScreen *screen : app->screens())
            watch(screen);
        // The loop covers the screens present now, so one added later needs its own geometry
        // watch. Qt drops that connection when the screen is destroyed.
        connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
            watch(screen);
            read();
        });
        connect(app, &QGuiApplication::screenRemoved, this, &MirroringModel::read);
        connect(app, &QGuiApplication::primaryScreenChanged, this, &MirroringModel::read);
    }
    read();
}

MirroringModel::~MirroringModel() = default;

QString MirroringModel::summary(const DisplayArrangement &a)
{
    const int n = a.externalCount();
    if (n == 0)
        return tr("No display by cable");
    // The singular is written out because, with no translation loaded, the plural text would read
    // "1 displays".
    const QString count = n == 1 ? tr("1 display") : tr("%n displays", "", n);
    if (a.isMirrored)
        //: %1 is how many displays are connected, as in “2 displays”.
        return tr("Mirroring · %1").arg(count);
    //: %1 is how many displays are connected, as in “2 displays”.
    return tr("Extended · %1").arg(count);
}

QString MirroringModel::problemText() const
{
    switch (m_problem) {
    case Problem::None:
        break;
    case Problem::NoService:
        // Nothing to switch, nothing to explain.
        if (externalCount() > 0)
            return tr("Can't switch: this desktop offers no display configuration service");
        break;
    case Problem::NoCommonMode:
        return tr("Can't mirror: the displays share no resolution");
    case Problem::NoAnswer:
        return tr("The display configuration service did not answer");
    case Problem::Refused:
        return tr("The display configuration service refused the change");
    }
    return {};
}

void MirroringModel::setState(const DisplayArrangement &arrangement, Problem problem)
{
    if (arrangement == m_arrangement && problem == m_problem)
        return;
    m_arrangement = arrangement;
    m_problem = problem;
    emit changed();
}

void MirroringModel::read()
{
    if (m_compositor) {
        readCompositor();
        return;
    }
    readOutputs();
}

void MirroringModel::readOutputs(std::function<void()> then)
{
    // Queued before the busy check, so a caller who comes during a read still gets its turn when
    // the newer one is in.
    if (then)
        m_afterOutputs.append(std::move(then));
    // A burst of changes becomes one read under way and one after it.
    if (m_readingOutputs) {
        m_readOutputsAgain = true;
        return;
    }
    m_readingOutputs = true;
    // The worker gets its own copy of the reader, so it does not touch the model from another
    // thread.
    offThread(this, [reader = m_reader] { return reader(); }, [this](const QList<DisplayOutput> &outputs) {
        m_readingOutputs = false;
        // A result overtaken by a later request is dropped, and the callbacks stay queued for the
        // next read. Three requests during one read cost one more read, not three.
        if (m_readOutputsAgain) {
            m_readOutputsAgain = false;
            readOutputs();
            return;
        }
        // The problem is passed through unchanged: this route finds none of its own, and NoService
        // has to outlast the read.
        setState(DisplayMirroring::arrangement(outputs), m_problem);
        // Emptied before the callbacks run, as one of them may lead to readOutputs() again and
        // queue a callback meant for the next read.
        const QList<std::function<void()>> after = std::exchange(m_afterOutputs, {});
        for (const auto &fn : after)
            fn();
        emit displaysRead();
    });
}

void MirroringModel::readCompositor()
{
    // A burst of changes becomes one read under way and one after it.
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    m_reading = true;
    m_compositor->currentState([this](MutterDisplayConfig::Outcome outcome, const MutterState &state) {
        m_reading = false;
        if (outcome == MutterDisplayConfig::Outcome::Done)
            takeCompositorState(state);
        else
            compositorFailed(outcome);
        // Unlike on the output route, the state just taken is shown even when another read
        // follows. m_compositor is tested again because compositorFailed() may have cleared it.
        if (m_readAgain && m_compositor) {
            m_readAgain = false;
            readCompositor();
        } else if (m_compositor) {
            // Without it, the outputs are being read instead and say when they are in.
            emit displaysRead();
        }
    });
}

void MirroringModel::takeCompositorState(const MutterState &state)
{
    m_state = state;
    const DisplayArrangement a = MutterLayout::arrangement(state);
    // Plans the mirrored layout without applying it, to learn before a click whether it can work.
    // An arrangement already mirrored, or one with no external display, needs no such trial.
    const bool unmirrorable = !a.isMirrored && a.externalCount() > 0
                              && MutterLayout::plan(state, true).problem == MutterLayout::Problem::NoCommonMode;
    setState(a, unmirrorable ? Problem::NoCommonMode : Problem::None);
}

void MirroringModel::compositorFailed(MutterDisplayConfig::Outcome outcome)
{
    switch (outcome) {
    case MutterDisplayConfig::Outcome::Done:
        break;
    case MutterDisplayConfig::Outcome::Missing:
        // No GNOME here: the displays are still read through XWayland, not switched.
        m_compositor->deleteLater();
        // The object is deleted later because this runs within one of its own callbacks, but the
        // pointer is cleared now so that read() and toggle() take the other route from here on.
        m_compositor = nullptr;
        m_readAgain = false;
        m_state = {};
        setState(m_arrangement, Problem::NoService);
        readOutputs();
        break;
    case MutterDisplayConfig::Outcome::NoAnswer:
        // The last known arrangement stays on show and canSwitch() stays true, so the user can try
        // again; the next good answer replaces the problem.
        setState(m_arrangement, Problem::NoAnswer);
        break;
    case MutterDisplayConfig::Outcome::Refused:
        setState(m_arrangement, Problem::Refused);
        break;
    }
}

void MirroringModel::toggle()
{
    if (m_compositor) {
        toggleCompositor();
        return;
    }
    if (m_problem == Problem::NoService || m_switching)
        return;
    // Held from the click until the read after the tool has finished, so a second click in between
    // does nothing.
    m_switching = true;
    // The switch goes from the displays as they are now, read afresh.
    readOutputs([this] {
        const QStringList switchArgs = DisplayMirroring::switchArguments(m_arrangement, !m_arrangement.isMirrored);
        // No arguments means nothing to run; the flag has to be dropped here too, or later clicks
        // would be ignored.
        if (switchArgs.isEmpty()) {
            m_switching = false;
            return;
        }
        QStringList args;
        if (!m_display.isEmpty())
            args << QStringLiteral("--display") << QString::fromLocal8Bit(m_display);
        args << switchArgs;
        // The tool's result is not looked at: the read that follows shows what the displays
        // became, and switched() comes after it.
        m_run(QStringLiteral("/usr/bin/xrandr"), args, this, [this](CommandRunner::Result) {
            readOutputs([this] {
                m_switching = false;
                emit switched();
            });
        });
    });
}

void MirroringModel::toggleCompositor()
{
    if (m_switching)
        return;
    m_switching = true;
    // The switch goes from the compositor's present state: a change it has not told us of
    // yet would make the serial stale and the call refused.
    m_compositor->currentState([this](MutterDisplayConfig::Outcome outcome, const MutterState &state) {
        if (outcome != MutterDisplayConfig::Outcome::Done) {
            m_switching = false;
            compositorFailed(outcome);
            return;
        }
        // Taken first, as the direction below comes from m_arrangement: a mirrored one asks for an
        // extended plan, an extended one for a mirrored plan.
        takeCompositorState(state);
        const MutterLayout::Plan plan = MutterLayout::plan(state, !m_arrangement.isMirrored);
        if (plan.problem != MutterLayout::Problem::None) {
            m_switching = false;
            return;
        }
        // Persistent, as the arrangement should outlive the session; GNOME asks the user to
        // keep it and goes back by itself when nobody does.
        m_compositor->apply(state.serial, MutterDisplayConfig::persistent, plan,
                            [this](MutterDisplayConfig::Outcome applied) {
                                m_switching = false;
                                if (applied != MutterDisplayConfig::Outcome::Done) {
                                    compositorFailed(applied);
                                    return;
                                }
                                // Here switched() does not wait for the read, unlike on the output
                                // route; displaysRead() tells when it is in.
                                read();
                                emit switched();
                            });
    });
}

void MirroringModel::openDisplaySettings() const
{
    SettingsPanes::open(SettingsPanes::Pane::Displays);
}
