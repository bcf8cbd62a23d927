#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariantMap>

// A list model of plain rows, each a map with a "key". Replacing the rows keeps the delegates
// of an unchanged key sequence and only reports the rows whose values changed, so a text field
// being typed in keeps its focus while every keystroke is stored and published back.
class KeyedRows : public QAbstractListModel
{
    Q_OBJECT
public:
    KeyedRows(QList<QByteArray> roles, QObject *parent = nullptr);

    void setRows(const QList<QVariantMap> &rows);
    const QList<QVariantMap> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<QByteArray> m_roles;
    QList<QVariantMap> m_rows;
};
