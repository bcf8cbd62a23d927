/*
 * Turns a new list of kinds into the removals, moves and inserts that lead there from the current
 * rows. Each step changes the list between its matching begin and end calls, as attached views
 * require.
 */
#include "Bar/KindListModel.h"

#include <QSet>

void KindListModel::setKinds(const QStringList &input)
{
    // A kind shows once; later duplicates are dropped.
    QStringList kinds;
    QSet<QString> seen;
    for (const QString &k : input) {
        if (!seen.contains(k)) {
            seen.insert(k);
            kinds.append(k);
        }
    }
    if (kinds == m_kinds)
        return;

    // Backwards, so a removal does not shift the rows still to be checked.
    for (int i = int(m_kinds.size()) - 1; i >= 0; --i) {
        if (!seen.contains(m_kinds[i])) {
            beginRemoveRows({}, i, i);
            m_kinds.removeAt(i);
            endRemoveRows();
        }
    }
    // Rows before i already match, so a kind found later only moves up. From [a, b, c] to [c, a,
    // d]: b is gone by now, c moves from 1 to 0, d is inserted at 2.
    for (int i = 0; i < kinds.size(); ++i) {
        if (i < m_kinds.size() && m_kinds[i] == kinds[i])
            continue;
        const int from = int(m_kinds.indexOf(kinds[i], i));
        if (from >= 0) {
            beginMoveRows({}, from, from, {}, i);
            m_kinds.move(from, i);
            endMoveRows();
        } else {
            beginInsertRows({}, i, i);
            m_kinds.insert(i, kinds[i]);
            endInsertRows();
        }
    }
    emit kindsChanged();
}

int KindListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_kinds.size());
}

QVariant KindListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_kinds.size() || role != KindRole)
        return {};
    return m_kinds.at(index.row());
}

QHash<int, QByteArray> KindListModel::roleNames() const
{
    return {{KindRole, "kind"}};
}
