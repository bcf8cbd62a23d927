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
    if (!enabled)
        return;

    if (!m_handlerInstalled) {
        m_handlerInstalled = true;
        installHandler();
    }
    if (!m_grabber)
        return;

    struct Row
    {
        quint32 id;
        QChar letter;
        std::function<void()> action;
    };
    const Row rows[] = {
        {1, QLatin1Char('l'), [this] { AppActions::perform(AppAction::ToggleBar, m_bar); }},
        {2, QLatin1Char('m'), [this] { AppActions::perform(AppAction::ShowQuickSend, m_bar); }},
        {3, QLatin1Char('i'), [this] { AppActions::perform(AppAction::ShowAsk, m_bar); }},
    };
    for (const Row &row : rows) {
        // A key that cannot be had is skipped; the others still count.
        const std::optional<GlobalKeyGrabber::Handle> handle =
            m_grabber->grab(row.id, row.letter, modifiers);
        if (!handle)
            continue;
        m_registered.append(*handle);
        m_actions.insert(row.id, row.action);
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
