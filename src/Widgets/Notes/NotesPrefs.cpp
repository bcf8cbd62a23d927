/*
 * Binds the note to a settings store. The result of moveKey() is what the setting is built on, so
 * the move is done before the note is first read.
 */
#include "Widgets/Notes/NotesPrefs.h"

#include "Platform/SettingsFiles.h"

NotesPrefs::NotesPrefs(UserDefaults &defaults, QObject *parent) : NotesPrefs(defaults, noteFile(), parent) {}

NotesPrefs::NotesPrefs(UserDefaults &defaults, UserDefaults &notes, QObject *parent)
    : QObject(parent)
    , m_quickNote(this, &NotesPrefs::quickNoteChanged, SettingsFiles::moveKey(defaults, notes, QStringLiteral("quickNote")),
                  QStringLiteral("quickNote"))
{
}

UserDefaults &NotesPrefs::noteFile()
{
    return UserDefaults::domain(QStringLiteral("quickNote"));
}
