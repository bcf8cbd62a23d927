#include "Widgets/Notes/QuickNote.h"

#include "Widgets/Notes/NotesPrefs.h"

QuickNote::QuickNote(QObject *parent)
    : QuickNote(NotesPrefs::shared(), parent)
{
}

QuickNote::QuickNote(NotesPrefs &prefs, QObject *parent)
    : QObject(parent), m_prefs(prefs)
{
    connect(&m_prefs, &NotesPrefs::quickNoteChanged, this, &QuickNote::changed);
}

QString QuickNote::tileLine() const
{
    const QString line = firstLine(m_prefs.quickNote());
    return line.isEmpty() ? tr("Write a note") : line;
}

QString QuickNote::firstLine(const QString &note)
{
    const auto isBreak = [](QChar c) {
        switch (c.unicode()) {
        case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x85: case 0x2028: case 0x2029:
            return true;
        default:
            return false;
        }
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i <= note.size(); ++i) {
        if (i < note.size() && !isBreak(note[i]))
            continue;
        if (i > start)
            return note.mid(start, i - start);
        // A carriage return and the line feed after it are one break; an empty line is skipped
        // either way, so nothing more is needed for the pair.
        start = i + 1;
    }
    return {};
}
