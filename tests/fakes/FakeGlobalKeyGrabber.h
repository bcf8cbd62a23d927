#pragma once

#include "Platform/GlobalKeyGrabber.h"

#include <QMap>
#include <QSet>

// Keeps its grabs in memory; a test presses keys with press().
class FakeGlobalKeyGrabber : public GlobalKeyGrabber
{
    Q_OBJECT
public:
    struct Grab
    {
        quint32 id;
        QChar letter;
        Qt::KeyboardModifiers modifiers;
    };

    // Letters that some other program already holds.
    QSet<QChar> taken;
    QMap<Handle, Grab> active;
    int grabCalls = 0;

    std::optional<Handle> grab(quint32 id, QChar letter, Qt::KeyboardModifiers modifiers) override;
    void release(Handle handle) override;

    // Presses the letter with the modifiers: reports the id of every grab that matches.
    void press(QChar letter, Qt::KeyboardModifiers modifiers);
    // A press that reports an id as it stands, grabbed or not (an event already on its way).
    void deliver(quint32 id) { emit pressed(id); }

private:
    Handle m_next = 1;
};
