/*
 * Presents two window sources as one list and sends each request to the source that knows the
 * window. clients() reads both lists, lets merge() pair the windows that appear in both, and keeps
 * the pairing in m_x11Of. activeWindow() uses that pairing to translate the compositor's id, so
 * its answer matches the list last read. Other calls are routed by the id alone.
 */
#include "Platform/MergedDesktopWindows.h"

#include <QSet>

#include "Platform/ToplevelList.h"

MergedDesktopWindows::MergedDesktopWindows(DesktopWindows *x11, DesktopWindows *wayland, bool waylandSession,
                                           QObject *parent)
    : DesktopWindows(parent)
    , m_x11(x11)
    , m_wayland(wayland)
    , m_waylandSession(waylandSession)
{
    // Both pointers are used without a null check, here and later, so an unavailable source still
    // has to be an object, and one that outlives this.
    for (DesktopWindows *source : {m_x11, m_wayland}) {
        connect(source, &DesktopWindows::clientsChanged, this, &DesktopWindows::clientsChanged);
        connect(source, &DesktopWindows::activeWindowChanged, this, &DesktopWindows::activeWindowChanged);
    }
}

bool MergedDesktopWindows::isWaylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

MergedDesktopWindows::Merge MergedDesktopWindows::merge(const QList<DesktopWindow> &x11,
                                                        const QList<DesktopWindow> &wayland)
{
    Merge m;
    QSet<quint64> taken;
    // An empty app id matches nothing; otherwise it would equal the empty class of an unrelated
    // X11 window.
    const auto sameApp = [](const DesktopWindow &w, const DesktopWindow &x) {
        return !w.className.isEmpty()
               && (w.className.compare(x.className, Qt::CaseInsensitive) == 0
                   || w.className.compare(x.instance, Qt::CaseInsensitive) == 0);
    };
    // Titles go first so that windows of one app are not crossed. With Wayland "A", "B" and X11
    // "B", "A", the first pass pairs by title; the second alone would pair them by position. It is
    // left for windows whose titles differ between the lists.
    for (const bool byTitle : {true, false}) {
        for (const DesktopWindow &w : wayland) {
            if (m.x11Of.contains(w.id))
                continue;
            for (const DesktopWindow &x : x11) {
                if (!taken.contains(x.id) && sameApp(w, x) && (!byTitle || w.title == x.title)) {
                    taken.insert(x.id);
                    m.x11Of.insert(w.id, x.id);
                    break;
                }
            }
        }
    }
    // Points into the caller's list, which stays unchanged while this runs.
    QHash<quint64, const DesktopWindow *> x11ById;
    for (const DesktopWindow &x : x11)
        x11ById.insert(x.id, &x);
    for (const DesktopWindow &w : wayland) {
        const auto it = m.x11Of.constFind(w.id);
        m.windows.append(it == m.x11Of.constEnd() ? w : *x11ById.value(*it));
    }
    for (const DesktopWindow &x : x11) {
        if (!taken.contains(x.id))
            m.windows.append(x);
    }
    return m;
}

QList<DesktopWindow> MergedDesktopWindows::clients()
{
    // Without the compositor's list the merge returns the X11 windows as they are and empties the
    // pairing.
    const QList<DesktopWindow> wayland = m_wayland->isAvailable() ? m_wayland->clients() : QList<DesktopWindow>();
    Merge m = merge(m_x11->clients(), wayland);
    m_x11Of = m.x11Of;
    return m.windows;
}

DesktopWindows *MergedDesktopWindows::sourceOf(quint64 id) const
{
    // Wayland ids start at firstId. A paired window is listed under its X11 id, so its requests go
    // to the X11 source.
    return id >= ToplevelList::firstId ? m_wayland : m_x11;
}

std::optional<DesktopWindow> MergedDesktopWindows::window(quint64 id)
{
    return sourceOf(id)->window(id);
}

// Call clients() first: before that the pairing is empty, and a window listed by both sources is
// reported under its Wayland id.
std::optional<quint64> MergedDesktopWindows::activeWindow()
{
    // The compositor knows the focus of every window; XWayland only of its own.
    if (m_wayland->isAvailable()) {
        const std::optional<quint64> active = m_wayland->activeWindow();
        if (!active)
            return std::nullopt;
        // As the last read of the list paired them.
        return m_x11Of.value(*active, *active);
    }
    return m_x11->activeWindow();
}

void MergedDesktopWindows::activate(quint64 id)
{
    sourceOf(id)->activate(id);
}

QImage MergedDesktopWindows::icon(quint64 id, int size)
{
    return sourceOf(id)->icon(id, size);
}
