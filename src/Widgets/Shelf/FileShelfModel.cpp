#include "Widgets/Shelf/FileShelfModel.h"

#include <QDir>

#include "Preferences.h"

FileShelfModel::FileShelfModel(QObject *parent)
    : FileShelfModel(Preferences::shared(), parent)
{
}

FileShelfModel::FileShelfModel(Preferences &prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
{
    connect(&m_prefs, &Preferences::shelfChanged, this, &FileShelfModel::changed);
}

QList<QUrl> FileShelfModel::shown() const
{
    return m_prefs.shelf().mid(0, shownCount);
}

QString FileShelfModel::overflow() const
{
    const qsizetype rest = m_prefs.shelf().size() - shownCount;
    return rest > 0 ? QStringLiteral("+%1").arg(rest) : QString();
}

bool FileShelfModel::empty() const
{
    return m_prefs.shelf().isEmpty();
}

std::optional<QList<QUrl>> FileShelfModel::afterDrop(const QList<QUrl> &shelf, const QList<QUrl> &dropped)
{
    QList<QUrl> result = shelf;
    for (const QUrl &item : dropped) {
        if (!item.isLocalFile())
            continue;
        // A folder may come with a trailing slash; the shelf keeps plain paths.
        const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(item.toLocalFile()));
        if (!result.contains(url))
            result.append(url);
    }
    if (result.size() == shelf.size())
        return std::nullopt;
    return result;
}

bool FileShelfModel::drop(const QList<QUrl> &urls)
{
    const auto next = afterDrop(m_prefs.shelf(), urls);
    if (!next)
        return false;
    m_prefs.setShelf(*next);
    return true;
}

void FileShelfModel::remove(const QUrl &url)
{
    QList<QUrl> shelf = m_prefs.shelf();
    shelf.removeAll(url);
    m_prefs.setShelf(shelf);
}

void FileShelfModel::clear()
{
    m_prefs.setShelf({});
}
