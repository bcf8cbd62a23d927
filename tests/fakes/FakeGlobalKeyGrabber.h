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
    void describe(quint32 id, const QString &name, const QString &) override { names.insert(id, name); }
    Route route() const override { return m_route; }
    Answer answer() const override { return m_answer; }

    // The names describe() gave each id.
    QMap<quint32, QString> names;
    // Leaves `taken` to the test: a route without keys is whatever the test makes of it.
    void setRoute(Route route)
    {
        m_route = route;
        emit routeChanged();
    }

    void setAnswer(Answer answer)
    {
        m_answer = answer;
        emit answerChanged();
    }

    // Presses the letter with the modifiers: reports the id of every grab that matches.
    void press(QChar letter, Qt::KeyboardModifiers modifiers);
    // A press that reports an id as it stands, grabbed or not (an event already on its way).
    void deliver(quint32 id) { emit pressed(id); }

private:
    Handle m_next = 1;
    Route m_route = Route::X11;
    Answer m_answer = Answer::Granted;
};
