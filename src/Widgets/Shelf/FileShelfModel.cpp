/*
 * Presents the stored shelf to QML and edits it. Nothing is cached: each getter reads the
 * preferences again, and each edit reads the list, changes a copy and stores it whole. The
 * preferences' change signal is passed on as this model's own, which makes the bindings read
 * again.
 */
#include "Widgets/Shelf/FileShelfModel.h"

#include <QDir>

#include "Support/Demo.h"
#include "Widgets/Shelf/ShelfPrefs.h"

namespace {

// The sample-data mode's shelf, while nothing of the user's is on it. The files need not exist:
// their icons come from their names.
QList<QUrl> sampleShelf()
{
    const QString home = QDir::homePath();
    QList<QUrl> list;
    for (const char *path : {"/Documents/Quarterly report.pdf", "/Pictures/Team photo.jpg",
                             "/Documents/Budget 2027.ods", "/Music/Voice memo.ogg", "/Downloads/Slides.zip"})
        list.append(QUrl::fromLocalFile(home + QString::fromUtf8(path)));
    return list;
}

} // namespace

FileShelfModel::FileShelfModel(QObject *parent)
    : FileShelfModel(ShelfPrefs::shared(), parent)
{
}

FileShelfModel::FileShelfModel(ShelfPrefs &prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
{
    connect(&m_prefs, &ShelfPrefs::shelfChanged, this, &FileShelfModel::changed);
}

QList<QUrl> FileShelfModel::shown() const
{
    const QList<QUrl> stored = m_prefs.shelf();
    if (stored.isEmpty() && Demo::isOn())
        return sampleShelf();
    return stored.mid(0, shownCount);
}

// Counts stored files only, so the sample shelf shows no overflow.
QString FileShelfModel::overflow() const
{
    const qsizetype rest = m_prefs.shelf().size() - shownCount;
    return rest > 0 ? QStringLiteral("+%1").arg(rest) : QString();
}

bool FileShelfModel::empty() const
{
    return m_prefs.shelf().isEmpty() && !Demo::isOn();
}

// Works on a copy that can only grow, so an equal size at the end means that nothing was added.
// With a on the shelf, dropping a, b, b gives a, b; dropping a alone gives nothing.
std::optional<QList<QUrl>> FileShelfModel::afterDrop(const QList<QUrl> &shelf, const QList<QUrl> &dropped)
{
    QList<QUrl> result = shelf;
    for (const QUrl &item : dropped) {
        if (!item.isLocalFile())
            continue;
        // A folder may come with a trailing slash; the shelf keeps plain paths.
        const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(item.toLocalFile()));
        // Looks in the growing result, not in the old shelf, which also catches a file repeated
        // within one drop.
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
    // Compares whole URLs, so the caller must pass one in the stored form, such as an entry from
    // shown().
    shelf.removeAll(url);
    m_prefs.setShelf(shelf);
}

void FileShelfModel::clear()
{
    m_prefs.setShelf({});
}
