/*
 * Keeps one scroll offset and its limit in a process-wide object that C++ and QML share; lowering
 * the limit drags the offset down with it.
 */
#include "Bar/DockScroll.h"

#include <QJSEngine>

DockScroll &DockScroll::shared()
{
    // Lives for the process; reachable, so never reported as a leak.
    static DockScroll *instance = new DockScroll;
    return *instance;
}

DockScroll *DockScroll::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the QML engine from deleting an object that C++ still reaches through shared().
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

void DockScroll::setOffset(qreal offset)
{
    if (m_offset == offset)
        return;
    m_offset = offset;
    emit offsetChanged();
}

void DockScroll::setMaxOffset(qreal maxOffset)
{
    if (m_maxOffset != maxOffset) {
        m_maxOffset = maxOffset;
        emit maxOffsetChanged();
    }
    // With the offset at 120, a new limit of 80 makes it 80.
    if (m_offset > m_maxOffset)
        setOffset(m_maxOffset);
}
