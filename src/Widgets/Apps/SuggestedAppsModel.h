#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Widgets/Apps/AppUsage.h"

// The list behind SuggestedAppsView: the tracker's suggestions without the applications pinned
// since they were ranked, cut to `limit`.
class SuggestedAppsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY rowsChanged)
    // {path, name, icon, detail}
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit SuggestedAppsModel(QObject *parent = nullptr);
    ~SuggestedAppsModel() override;

    int limit() const { return m_limit; }
    void setLimit(int limit);
    QVariantList rows() const;

    // A fresh ranking; the list shows the previous one until it is in.
    Q_INVOKABLE void refresh();
    // Pins the application.
    Q_INVOKABLE void add(const QString &path);

    static QList<AppSuggestion> visible(const QList<AppSuggestion> &suggestions, const QSet<QString> &pinned, int limit);

signals:
    void rowsChanged();

private:
    int m_limit = 8;
    bool m_holding = false;
};
