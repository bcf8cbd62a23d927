#include "Platform/ToplevelList.h"

quint64 ToplevelList::add()
{
    Entry e;
    e.pending.id = m_next++;
    m_entries.append(e);
    return e.pending.id;
}

ToplevelList::Entry *ToplevelList::find(quint64 id)
{
    for (Entry &e : m_entries) {
        if (e.pending.id == id)
            return &e;
    }
    return nullptr;
}

const ToplevelList::Entry *ToplevelList::find(quint64 id) const
{
    return const_cast<ToplevelList *>(this)->find(id);
}

void ToplevelList::setTitle(quint64 id, const QString &title)
{
    if (Entry *e = find(id))
        e->pending.title = title;
}

void ToplevelList::setAppId(quint64 id, const QString &appId)
{
    if (Entry *e = find(id))
        e->pending.appId = appId;
}

void ToplevelList::setState(quint64 id, State state)
{
    if (Entry *e = find(id))
        e->pending.state = state;
}

void ToplevelList::setPid(quint64 id, qint64 pid)
{
    if (Entry *e = find(id))
        e->pending.pid = pid;
}

void ToplevelList::setParent(quint64 id, quint64 parent)
{
    if (Entry *e = find(id))
        e->pending.parent = parent == id ? 0 : parent;
}

bool ToplevelList::done(quint64 id)
{
    Entry *e = find(id);
    if (!e || e->current == e->pending)
        return false;
    e->current = e->pending;
    return true;
}

bool ToplevelList::close(quint64 id)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].pending.id != id)
            continue;
        const bool listed = m_entries[i].current.has_value();
        m_entries.removeAt(i);
        // A dialog whose parent left stands on its own.
        for (Entry &e : m_entries) {
            if (e.pending.parent == id)
                e.pending.parent = 0;
            if (e.current && e.current->parent == id)
                e.current->parent = 0;
        }
        return listed;
    }
    return false;
}

bool ToplevelList::clear()
{
    const bool any = std::any_of(m_entries.cbegin(), m_entries.cend(), [](const Entry &e) { return e.current.has_value(); });
    m_entries.clear();
    return any;
}

QList<DesktopWindow> ToplevelList::windows() const
{
    QList<DesktopWindow> list;
    for (const Entry &e : m_entries) {
        if (!e.current)
            continue;
        const Record &r = *e.current;
        DesktopWindow w;
        w.id = r.id;
        w.pid = r.pid;
        w.instance = r.appId;
        w.className = r.appId;
        w.title = r.title;
        w.type = r.parent ? DesktopWindow::Type::Dialog : DesktopWindow::Type::Normal;
        w.skipTaskbar = r.state.skipTaskbar;
        list.append(w);
    }
    return list;
}

std::optional<quint64> ToplevelList::activeWindow() const
{
    for (const Entry &e : m_entries) {
        if (e.current && e.current->state.active)
            return e.current->id;
    }
    return std::nullopt;
}

bool ToplevelList::contains(quint64 id) const
{
    const Entry *e = find(id);
    return e && e->current;
}
