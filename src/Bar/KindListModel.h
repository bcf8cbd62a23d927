#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The bar's widget kinds (raw values) as a model whose rows are moved, inserted and removed
// rather than reset, so a tile keeps its view and state while the order changes around it.
class KindListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList kinds READ kinds WRITE setKinds NOTIFY kindsChanged)

public:
    enum Role { KindRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    QStringList kinds() const { return m_kinds; }
    void setKinds(const QStringList &kinds);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void kindsChanged();

private:
    QStringList m_kinds;
};
