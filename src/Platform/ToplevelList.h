#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "Platform/DesktopWindows.h"

// The windows a Wayland compositor announces, one record per toplevel handle. Changes to a
// toplevel come in one by one and count only once its batch is done, so that a window is never
// listed half described (a title without its app id); a closed one leaves at once. Plain
// bookkeeping, free of any connection, so it can be driven by hand.
class ToplevelList
{
public:
    struct State
    {
        bool active = false;
        bool minimized = false;
        bool skipTaskbar = false;
        bool operator==(const State &) const = default;
    };

    // A new toplevel; its id stays unique for the list's life.
    quint64 add();
    void setTitle(quint64 id, const QString &title);
    void setAppId(quint64 id, const QString &appId);
    void setState(quint64 id, State state);
    void setPid(quint64 id, qint64 pid);
    // 0 for none. A toplevel with a parent is a dialog of it.
    void setParent(quint64 id, quint64 parent);
    // Makes the toplevel's pending changes count; whether the list or the active window changed.
    bool done(quint64 id);
    // Whether a listed toplevel left.
    bool close(quint64 id);
    // Every toplevel gone (the compositor went away).
    bool clear();

    // The described toplevels, oldest first. A record's class and instance are its app id, which
    // by convention is the application's desktop id.
    QList<DesktopWindow> windows() const;
    std::optional<quint64> activeWindow() const;
    bool contains(quint64 id) const;

    // Ids sit above any X11 window id (29 bits), so both kinds can share one list.
    static constexpr quint64 firstId = quint64(1) << 32;

private:
    struct Record
    {
        quint64 id = 0;
        QString title;
        QString appId;
        State state;
        qint64 pid = 0;
        quint64 parent = 0;
        bool operator==(const Record &) const = default;
    };
    struct Entry
    {
        Record pending;
        std::optional<Record> current; // none until its first batch is done
    };
    Entry *find(quint64 id);
    const Entry *find(quint64 id) const;

    QList<Entry> m_entries;
    quint64 m_next = firstId;
};
