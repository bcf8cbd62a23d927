#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The quick note's text, in a file of its own: a long note would otherwise be rewritten with
// every other setting.
class NotesPrefs : public QObject, public SharedSettings<NotesPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString quickNote READ quickNote WRITE setQuickNote NOTIFY quickNoteChanged)

public:
    explicit NotesPrefs(UserDefaults &defaults, QObject *parent = nullptr);
    // The note kept in `notes`; one still in `defaults` (earlier versions) moves there.
    NotesPrefs(UserDefaults &defaults, UserDefaults &notes, QObject *parent = nullptr);

    // The note's file's domain.
    static UserDefaults &noteFile();

    QString quickNote() const { return m_quickNote.get(); }
    void setQuickNote(const QString &value) { m_quickNote.set(value); }

signals:
    void quickNoteChanged();

private:
    Setting<QString> m_quickNote;
};
