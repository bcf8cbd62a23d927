#include "Widgets/Notes/NotesPrefs.h"

NotesPrefs::NotesPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_quickNote(this, &NotesPrefs::quickNoteChanged, defaults, QStringLiteral("quickNote"))
{
}
