#include "Widgets/Notes/NotesPrefs.h"

#include "Support/QmlSupport.h"

NotesPrefs::NotesPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_quickNote(this, &NotesPrefs::quickNoteChanged, defaults, QStringLiteral("quickNote"))
{
}

NotesPrefs &NotesPrefs::shared()
{
    static NotesPrefs *instance = new NotesPrefs(UserDefaults::standard());
    return *instance;
}

NotesPrefs *NotesPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}
