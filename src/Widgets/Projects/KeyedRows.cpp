/*
 * Serves a flat list of maps as a Qt model, where role Qt::UserRole + r stands for the r-th name
 * in `m_roles`. New rows are compared with the old ones by key to choose between a full reset and
 * per-row change signals.
 */
#include "Widgets/Projects/KeyedRows.h"

KeyedRows::KeyedRows(QList<QByteArray> roles, QObject *parent)
    : QAbstractListModel(parent), m_roles(std::move(roles))
{
}

namespace {

QVariant idOf(const QVariantMap &row)
{
    return row.value(QStringLiteral("key"));
}

} // namespace

void KeyedRows::setRows(const QList<QVariantMap> &rows)
{
    // Comparing sizes first keeps the loop from indexing past the end of `m_rows`.
    bool sameIds = rows.size() == m_rows.size();
    for (qsizetype i = 0; sameIds && i < rows.size(); ++i)
        sameIds = idOf(rows[i]) == idOf(m_rows[i]);
    if (!sameIds) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i])
            continue;
        // Stays empty when just values outside `m_roles` differ; views take an empty list as all
        // roles changed.
        QList<int> changed;
        for (int r = 0; r < m_roles.size(); ++r) {
            const QString key = QString::fromLatin1(m_roles[r]);
            if (rows[i].value(key) != m_rows[i].value(key))
                changed.append(Qt::UserRole + r);
        }
        // Stored before the signal, since views call data() in response to it.
        m_rows[i] = rows[i];
        emit dataChanged(index(int(i)), index(int(i)), changed);
    }
}

int KeyedRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KeyedRows::data(const QModelIndex &index, int role) const
{
    const int r = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= m_rows.size() || r < 0 || r >= m_roles.size())
        return {};
    return m_rows[index.row()].value(QString::fromLatin1(m_roles[r]));
}

QHash<int, QByteArray> KeyedRows::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int r = 0; r < m_roles.size(); ++r)
        names.insert(Qt::UserRole + r, m_roles[r]);
    return names;
}
