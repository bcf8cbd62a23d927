#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "ProjectItem.h"

class KeyedRows;
class ProjectsPrefs;

// Reads and writes one stored project by its id. Reading a project that vanished gives a
// blank one (never stored); a write for a vanished id is dropped. Every write stamps `updated`.
struct ProjectBinding
{
    std::function<ProjectItem()> get;
    std::function<void(ProjectItem)> set;
};

// The projects editor: every project as a card, unfinished ones first, and every edit of a card
// written through its binding at once.
class ProjectsEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Rows {key (the id), name, nextStep, progress, sliderLabel, tint, finished, hasSteps, fraction,
    // summary, stepPlaceholder}, in display order.
    Q_PROPERTY(QObject *cards READ cards CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY projectsChanged)

public:
    using Clock = std::function<QDateTime()>;

    explicit ProjectsEditorModel(QObject *parent = nullptr);
    ProjectsEditorModel(ProjectsPrefs &prefs, Clock now, QObject *parent = nullptr);
    ~ProjectsEditorModel() override;

    QObject *cards() const;
    KeyedRows *cardRows() const { return m_cards; }
    bool isEmpty() const;

    // Unfinished projects, then finished ones, each in stored order.
    static QList<ProjectItem> ordered(const QList<ProjectItem> &projects);
    std::optional<ProjectBinding> binding(const QUuid &id);

    Q_INVOKABLE bool canAdd(const QString &name) const;
    // Appends a project; false when the trimmed name is empty.
    Q_INVOKABLE bool add(const QString &name);
    Q_INVOKABLE void remove(const QString &id);

    // Card edits, each one write through the binding.
    Q_INVOKABLE void rename(const QString &id, const QString &name);
    Q_INVOKABLE void cycleColor(const QString &id);
    Q_INVOKABLE void setNextStep(const QString &id, const QString &text);
    Q_INVOKABLE void setProgress(const QString &id, double progress);
    Q_INVOKABLE bool addTask(const QString &id, const QString &title);
    Q_INVOKABLE void toggleTask(const QString &id, const QString &taskId);
    Q_INVOKABLE void renameTask(const QString &id, const QString &taskId, const QString &title);
    Q_INVOKABLE void removeTask(const QString &id, const QString &taskId);

    // The steps of one project as rows {key (the id), title, isDone}.
    QList<QVariantMap> taskRows(const QString &id) const;

signals:
    void projectsChanged();

private:
    void edit(const QString &id, const std::function<void(ProjectItem &)> &change);
    void reload();

    ProjectsPrefs &m_prefs;
    Clock m_now;
    KeyedRows *m_cards;
};

// The steps of one card, kept in step with the editor.
class ProjectTaskRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProjectsEditorModel *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY projectIdChanged)
    // Rows {key, title, isDone}.
    Q_PROPERTY(QObject *rows READ rows CONSTANT)

public:
    explicit ProjectTaskRows(QObject *parent = nullptr);

    ProjectsEditorModel *editor() const { return m_editor; }
    void setEditor(ProjectsEditorModel *editor);
    QString projectId() const { return m_projectId; }
    void setProjectId(const QString &id);
    QObject *rows() const;

signals:
    void editorChanged();
    void projectIdChanged();

private:
    void reload();

    QPointer<ProjectsEditorModel> m_editor;
    QMetaObject::Connection m_connection;
    QString m_projectId;
    KeyedRows *m_rows;
};
