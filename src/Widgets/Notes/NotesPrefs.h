#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The quick note's text.
class NotesPrefs : public QObject, public SharedSettings<NotesPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString quickNote READ quickNote WRITE setQuickNote NOTIFY quickNoteChanged)

public:
    explicit NotesPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QString quickNote() const { return m_quickNote.get(); }
    void setQuickNote(const QString &value) { m_quickNote.set(value); }

signals:
    void quickNoteChanged();

private:
    Setting<QString> m_quickNote;
};
