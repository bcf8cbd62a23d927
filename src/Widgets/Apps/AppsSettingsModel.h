#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The Favorite Apps page: the pinned applications in order, a selection to remove, and the
// additions from the file dialog. Suggestions come from SuggestedAppsView.
class AppsSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {path, name, icon, selected}
    Q_PROPERTY(QVariantList apps READ apps NOTIFY appsChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY appsChanged)
public:
    explicit AppsSettingsModel(QObject *parent = nullptr);

    QVariantList apps() const;
    bool hasSelection() const { return !m_selection.isEmpty(); }

    // A click on a row: alone it selects only that row; `extend` adds or removes it.
    Q_INVOKABLE void select(const QString &path, bool extend);
    Q_INVOKABLE void removeSelected();
    Q_INVOKABLE void moveRow(int from, int to);
    // Appends the chosen applications that are not pinned yet, in the order given.
    Q_INVOKABLE void addApps(const QList<QUrl> &chosen);
    Q_INVOKABLE void addAppPath(const QString &path) { addApps({QUrl::fromLocalFile(path)}); }

    static QList<QUrl> withAdded(const QList<QUrl> &pinned, const QList<QUrl> &chosen);

signals:
    void appsChanged();

private:
    QSet<QString> m_selection;
};
