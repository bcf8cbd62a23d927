/*
 * Grants a key combination to one grab at a time and reports a press by the id given to that grab,
 * not by its handle.
 */
#include "fakes/FakeGlobalKeyGrabber.h"

std::optional<GlobalKeyGrabber::Handle>
FakeGlobalKeyGrabber::grab(quint32 id, QChar letter, Qt::KeyboardModifiers modifiers)
{
    // Refused grabs count too.
    ++grabCalls;
    if (taken.contains(letter))
        return std::nullopt;
    for (const Grab &g : std::as_const(active))
        if (g.letter == letter && g.modifiers == modifiers)
            return std::nullopt; // the same combination twice fails, as on a real desktop
    const Handle handle = m_next++;
    active.insert(handle, Grab{id, letter, modifiers});
    return handle;
}

void FakeGlobalKeyGrabber::release(Handle handle)
{
    // An unknown handle is ignored, so releasing twice does no harm.
    active.remove(handle);
}

void FakeGlobalKeyGrabber::press(QChar letter, Qt::KeyboardModifiers modifiers)
{
    for (const Grab &g : std::as_const(active))
        if (g.letter == letter && g.modifiers == modifiers)
            emit pressed(g.id);
}
