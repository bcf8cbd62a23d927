#pragma once

#include <QList>

#include <algorithm>

// A drop on a reorderable list: the items at the source positions are taken out, keeping their
// order, and inserted before the item that stood at the destination position (a destination
// equal to the list's length appends them). Positions outside the list are ignored.
template <typename T>
QList<T> reorderedList(const QList<T> &list, QList<int> sources, int destination)
{
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    sources.removeIf([&](int i) { return i < 0 || i >= list.size(); });
    destination = std::clamp(destination, 0, int(list.size()));

    QList<T> moved;
    QList<T> rest;
    int insertAt = 0;
    for (int i = 0; i < list.size(); ++i) {
        if (i == destination)
            insertAt = int(rest.size());
        if (sources.contains(i))
            moved.append(list[i]);
        else
            rest.append(list[i]);
    }
    if (destination == list.size())
        insertAt = int(rest.size());
    QList<T> result = rest.mid(0, insertAt);
    result += moved;
    result += rest.mid(insertAt);
    return result;
}
