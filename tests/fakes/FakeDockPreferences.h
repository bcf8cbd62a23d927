#pragma once

#include "Platform/DockPreferences.h"

#include <QPointer>

// A dock whose settings the test sets. Reads answer at once, or, with `holdReads`, only when
// the test calls answer(). announce() tells a live watch of a change.
class FakeDockPreferences : public DockPreferences
{
public:
    State state;
    bool source = true;
    bool holdReads = false;
    int reads = 0;
    int watches = 0;

    bool hasSource() const override { return source; }
    void read(QObject *context, Callback done) override
    {
        ++reads;
        m_context = context;
        m_pending = std::move(done);
        if (!holdReads)
            answer();
    }
    QObject *watch(QObject *context, std::function<void()> changed) override
    {
        ++watches;
        m_watch = new QObject(context);
        m_changed = std::move(changed);
        return m_watch;
    }
    bool watched() const { return !m_watch.isNull(); }
    void announce()
    {
        if (m_watch && m_changed)
            m_changed();
    }
    void answer()
    {
        Callback done = std::move(m_pending);
        m_pending = nullptr;
        if (done && m_context)
            done(state);
    }

private:
    QPointer<QObject> m_context;
    Callback m_pending;
    QPointer<QObject> m_watch;
    std::function<void()> m_changed;
};
