/*
 * Serves a window list held in memory and signals changes to it. The setters store the new value
 * before they emit, so a slot that reads back sees the new state.
 */
#pragma once

#include <QHash>
#include <QImage>
#include <QList>

#include "Platform/DesktopWindows.h"

// Windows as the test sets them; records activations. Installs itself as the shared instance
// for its lifetime, and puts back the one before it afterwards.
class FakeDesktopWindows : public DesktopWindows
{
public:
    // setShared() hands back the earlier instance, so nested fakes must be destroyed in reverse
    // order of creation to restore the right one.
    FakeDesktopWindows() : m_previous(DesktopWindows::setShared(this)) {}
    ~FakeDesktopWindows() override { DesktopWindows::setShared(m_previous); }

    bool isAvailable() const override { return true; }
    bool missesWindows() const override { return misses; }
    QList<DesktopWindow> clients() override { return list; }
    std::optional<DesktopWindow> window(quint64 id) override
    {
        for (const DesktopWindow &w : std::as_const(list)) {
            if (w.id == id)
                return w;
        }
        return std::nullopt;
    }
    std::optional<quint64> activeWindow() override { return active; }
    void activate(quint64 id) override { activated.append(id); }
    // The size is ignored, and an id without an icon gives a null image.
    QImage icon(quint64 id, int) override { return icons.value(id); }

    void setClients(const QList<DesktopWindow> &windows)
    {
        list = windows;
        emit clientsChanged();
    }
    void setActive(std::optional<quint64> id)
    {
        active = id;
        emit activeWindowChanged();
    }

    // Writing to this directly changes the answers without a signal; setClients() does both.
    QList<DesktopWindow> list;
    std::optional<quint64> active;
    QList<quint64> activated;
    bool misses = false;
    QHash<quint64, QImage> icons;

private:
    DesktopWindows *m_previous;
};
