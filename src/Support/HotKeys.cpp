#include "Support/HotKeys.h"

#include "Support/AppActions.h"

#include <QCoreApplication>
#include <QJSEngine>

#include <algorithm>

HotKeys &HotKeys::shared()
{
    static HotKeys *instance = new HotKeys(&GlobalKeyGrabber::createDefault, nullptr,
                                           QCoreApplication::instance());
    return *instance;
}

HotKeys *HotKeys::create(QQmlEngine *, QJSEngine *)
{
    HotKeys *instance = &shared();
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

HotKeys::HotKeys(GrabberFactory makeGrabber, BarVisibility *bar, QObject *parent)
    : QObject(parent), m_makeGrabber(std::move(makeGrabber)), m_bar(bar)
{
}

HotKeys::~HotKeys()
{
    if (m_grabber)
        for (GlobalKeyGrabber::Handle handle : std::as_const(m_registered))
            m_grabber->release(handle);
}

void HotKeys::update(bool enabled)
{
    if (m_grabber)
        for (GlobalKeyGrabber::Handle handle : std::as_const(m_registered))
            m_grabber->release(handle);
    m_registered.clear();
    m_actions.clear();
    m_enabled = enabled;
    if (!enabled)
        return;

    if (!m_handlerInstalled) {
        m_handlerInstalled = true;
        installHandler();
        emit routeChanged();
    }
    if (!m_grabber)
        return;

    struct Row
    {
        quint32 id;
        QChar letter;
        AppAction action;
        const char *name;
        QString description;
    };
    // The names stay the same from run to run: desktops keep the user's own keys under them.
    const Row rows[] = {
        {1, QLatin1Char('l'), AppAction::ToggleBar, "toggle-bar", tr("Show or hide the bar")},
        {2, QLatin1Char('m'), AppAction::ShowQuickSend, "show-quick-send", tr("Quick message")},
        {3, QLatin1Char('i'), AppAction::ShowAsk, "show-ask", tr("Ask")},
    };
    for (const Row &row : rows) {
        m_grabber->describe(row.id, QLatin1String(row.name), row.description);
        // A key that cannot be had is skipped; the others still count.
        const std::optional<GlobalKeyGrabber::Handle> handle =
            m_grabber->grab(row.id, row.letter, modifiers);
        if (!handle)
            continue;
        m_registered.append(*handle);
        m_actions.insert(row.id, [this, action = row.action] { AppActions::perform(action, m_bar); });
    }
}

void HotKeys::installHandler()
{
    if (m_grabber || !m_makeGrabber)
        return;
    m_grabber = m_makeGrabber();
    if (!m_grabber)
        return;
    // The press only hands its id on; the action runs later from the event loop.
    connect(m_grabber.get(), &GlobalKeyGrabber::pressed, this, &HotKeys::handlePressed,
            Qt::QueuedConnection);
    // Once the desktop answered, the keys are claimed again the way it offers.
    connect(m_grabber.get(), &GlobalKeyGrabber::routeChanged, this, [this] {
        if (m_enabled)
            update(true);
        emit routeChanged();
    });
    // The desktop's answer changes what the settings page says, not which keys are claimed.
    connect(m_grabber.get(), &GlobalKeyGrabber::answerChanged, this, &HotKeys::routeChanged);
}

QString HotKeys::route() const
{
    if (!m_grabber)
        return m_handlerInstalled ? QStringLiteral("none") : QString();
    switch (m_grabber->route()) {
    case GlobalKeyGrabber::Route::Unknown:
        return QStringLiteral("pending");
    case GlobalKeyGrabber::Route::X11:
        return QStringLiteral("x11");
    case GlobalKeyGrabber::Route::Portal:
        switch (m_grabber->answer()) {
        case GlobalKeyGrabber::Answer::Cancelled:
            return QStringLiteral("portal-cancelled");
        case GlobalKeyGrabber::Answer::Failed:
            return QStringLiteral("portal-failed");
        case GlobalKeyGrabber::Answer::Pending:
        case GlobalKeyGrabber::Answer::Granted:
            break;
        }
        return QStringLiteral("portal");
    case GlobalKeyGrabber::Route::None:
        break;
    }
    return QStringLiteral("none");
}

void HotKeys::open(WidgetKind kind)
{
    AppActions::openWidget(kind, m_bar);
}

QList<quint32> HotKeys::actionIds() const
{
    QList<quint32> ids = m_actions.keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

void HotKeys::handlePressed(quint32 id)
{
    // Copied first: the action may replace the registration.
    const std::function<void()> action = m_actions.value(id);
    if (action)
        action();
}
