#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include "Platform/DesktopWindows.h"

class DesktopEntryCatalogue;

// Which application (desktop entry) a window belongs to. The first rule that answers wins:
// 1. the entry GLib-based launchers name in the process's environment
//    (GIO_LAUNCHED_DESKTOP_FILE, when GIO_LAUNCHED_DESKTOP_FILE_PID is that very process);
// 2. an entry whose StartupWMClass is the window's class or instance, in any case;
// 3. an entry whose desktop id, or its last dot-separated part, is the class or instance;
// 4. an entry whose Exec program is the process's executable.
// Entries shown in menus are preferred over those that are not.
class WindowAppResolver : public QObject
{
    Q_OBJECT
public:
    static WindowAppResolver &shared();
    explicit WindowAppResolver(DesktopEntryCatalogue *catalogue, QString procRoot = QStringLiteral("/proc"),
                               QObject *parent = nullptr);

    // The entry's identity (DesktopEntryCatalogue::identity), or empty when none matches.
    QString entryFor(const DesktopWindow &window);

signals:
    // The catalogue changed: earlier answers may be different now.
    void changed();

private:
    void rebuild();
    QString resolve(const DesktopWindow &window) const;

    DesktopEntryCatalogue *m_catalogue;
    QString m_procRoot;
    QHash<QString, QString> m_byWmClass;
    QHash<QString, QString> m_byId;
    QHash<QString, QString> m_byIdTail;
    QHash<QString, QString> m_byProgram;
    QHash<QString, QString> m_cache;
};
