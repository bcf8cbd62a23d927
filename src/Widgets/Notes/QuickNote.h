#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class NotesPrefs;

// The quick note's tile line: the note's first non-empty line, or "Write a note".
class QuickNote : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tileLine READ tileLine NOTIFY changed)

public:
    explicit QuickNote(QObject *parent = nullptr);
    QuickNote(NotesPrefs &prefs, QObject *parent = nullptr);

    QString tileLine() const;

    // The first line that is not empty, untrimmed; every Unicode line break splits, CR LF once.
    static QString firstLine(const QString &note);

signals:
    void changed();

private:
    NotesPrefs &m_prefs;
};
