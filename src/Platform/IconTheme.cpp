/*
 * Finds the PNG file for an icon name and pixel size, and loads it. loadIcon() joins the steps:
 * themeName() and baseFolders() say where to look, findIcon() walks the theme and its ancestors
 * through findIn(), and readImage() decodes and shrinks the result. Parsed index files stay in a
 * table behind a mutex for the life of the process, so a theme installed or changed after its
 * first lookup is not noticed.
 */
#include "Platform/IconTheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QMutex>
#include <QStandardPaths>

#include <limits>
#include <optional>

#include "Platform/ImageFile.h"

namespace IconTheme {

namespace {

// An unknown type gives nothing, which parseIndex() turns into Threshold, the same as a missing
// one.
std::optional<Directory::Type> typeNamed(const QByteArray &value)
{
    if (value == "Fixed")
        return Directory::Type::Fixed;
    if (value == "Scalable")
        return Directory::Type::Scalable;
    if (value == "Threshold")
        return Directory::Type::Threshold;
    return std::nullopt;
}

QStringList listValue(const QByteArray &value)
{
    QStringList out;
    for (const QByteArray &part : value.split(',')) {
        const QString item = QString::fromUtf8(part.trimmed());
        if (!item.isEmpty())
            out.append(item);
    }
    return out;
}

} // namespace

// All groups are collected before any is used, because a folder's group may stand anywhere in the
// file. If a key is repeated within a group, the last one wins.
Theme parseIndex(const QByteArray &index)
{
    // Groups of "key=value" lines: [Icon Theme] names the folders, then a group per folder.
    QHash<QString, QHash<QByteArray, QByteArray>> groups;
    QString group;
    for (const QByteArray &raw : index.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            group = QString::fromUtf8(line.mid(1, line.size() - 2));
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // Drops lines without a key and those ahead of the first group.
        if (eq > 0 && !group.isEmpty())
            groups[group].insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    Theme theme;
    const auto head = groups.value(QStringLiteral("Icon Theme"));
    theme.inherits = listValue(head.value("Inherits"));
    QStringList folders = listValue(head.value("Directories")) + listValue(head.value("ScaledDirectories"));
    // A folder named in both lists would otherwise be searched twice.
    folders.removeDuplicates();
    for (const QString &folder : folders) {
        const auto keys = groups.value(folder);
        bool ok = false;
        Directory d;
        d.path = folder;
        d.size = keys.value("Size").toInt(&ok);
        if (!ok || d.size <= 0)
            continue;
        d.scale = std::max(1, keys.value("Scale", "1").toInt());
        d.type = typeNamed(keys.value("Type", "Threshold")).value_or(Directory::Type::Threshold);
        // Without limits of its own, a scalable folder fits its nominal size only.
        d.minSize = keys.value("MinSize", QByteArray::number(d.size)).toInt();
        d.maxSize = keys.value("MaxSize", QByteArray::number(d.size)).toInt();
        d.threshold = keys.value("Threshold", "2").toInt();
        theme.directories.append(d);
    }
    return theme;
}

// Sizes in the index are multiplied by the scale to get pixels. A Threshold folder of size 48,
// threshold 2 and scale 1 fits 46 to 50, so a request for 64 is 14 away. A Scalable one from 16 to
// 256 at scale 2 fits 32 to 512.
int sizeDistance(const Directory &d, int size)
{
    switch (d.type) {
    case Directory::Type::Fixed:
        return std::abs(d.size * d.scale - size);
    case Directory::Type::Scalable:
        if (size < d.minSize * d.scale)
            return d.minSize * d.scale - size;
        if (size > d.maxSize * d.scale)
            return size - d.maxSize * d.scale;
        return 0;
    case Directory::Type::Threshold:
        if (size < (d.size - d.threshold) * d.scale)
            return (d.size - d.threshold) * d.scale - size;
        if (size > (d.size + d.threshold) * d.scale)
            return size - (d.size + d.threshold) * d.scale;
        return 0;
    }
    return 0;
}

// The order counts: in a lookup the earlier folder wins when two are equally close.
QStringList baseFolders()
{
    QStringList folders{QDir::homePath() + QStringLiteral("/.icons")};
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                         QStandardPaths::LocateDirectory);
    folders.removeDuplicates();
    return folders;
}

QString themeName()
{
    // The name only: QIcon loads no icon or plugin for it.
    QString name = QIcon::themeName();
    if (name.isEmpty() || name == QLatin1String("hicolor"))
        name = QStringLiteral("Adwaita");
    return name;
}

namespace {

// Parsed index files by theme name, read once; a theme no base folder has is empty.
const Theme &themeNamed(const QString &name, const QStringList &bases)
{
    static QMutex mutex;
    static QHash<QString, Theme> themes;
    QMutexLocker lock(&mutex);
    // The base folders are part of the key, since the same theme name can lead to another index
    // file under other folders.
    const QString key = name + QLatin1Char('\n') + bases.join(QLatin1Char('\n'));
    auto it = themes.find(key);
    if (it == themes.end()) {
        Theme theme;
        // The first base folder with an index file describes the theme, though findIn() looks for
        // its icons under every base.
        for (const QString &base : bases) {
            QFile index(base + QLatin1Char('/') + name + QStringLiteral("/index.theme"));
            if (index.open(QIODevice::ReadOnly)) {
                theme = parseIndex(index.readAll());
                break;
            }
        }
        // A theme that was not found is stored too, so the disk is not searched for it again.
        it = themes.insert(key, theme);
    }
    return *it;
}

// Looks in one theme only. An existing file in a folder that fits ends the search; otherwise the
// smallest distance wins.
QString findIn(const QString &name, int size, const QString &themeName, const QStringList &bases)
{
    const Theme &theme = themeNamed(themeName, bases);
    const QString file = name + QStringLiteral(".png");
    QString closest;
    int best = std::numeric_limits<int>::max();
    for (const QString &base : bases) {
        const QString root = base + QLatin1Char('/') + themeName + QLatin1Char('/');
        for (const Directory &d : theme.directories) {
            const int distance = sizeDistance(d, size);
            // Comparing before the file check spares disk access, and keeps the first of two
            // equals: for 48 pixels, fixed folders of 32 and 64 are both 16 away, so the one
            // listed first stays.
            if (distance >= best)
                continue;
            const QString path = root + d.path + QLatin1Char('/') + file;
            if (!QFileInfo::exists(path))
                continue;
            if (distance == 0)
                return path;
            best = distance;
            closest = path;
        }
    }
    return closest;
}

} // namespace

QString findIcon(const QString &name, int size, const QString &theme, const QStringList &bases)
{
    // Names are file names inside the theme: nothing that climbs out of it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return {};
    QStringList chain{theme};
    // The chain grows while it is walked, giving breadth-first order: if A inherits B and C, and B
    // inherits D, it becomes A, B, C, D. The check for known names ends circular inheritance, and
    // at most 16 themes have their parents added.
    for (qsizetype i = 0; i < chain.size() && i < 16; ++i) {
        for (const QString &parent : themeNamed(chain[i], bases).inherits) {
            if (!chain.contains(parent))
                chain.append(parent);
        }
    }
    // If a theme already inherits hicolor, it keeps the place it got in the chain.
    if (!chain.contains(QStringLiteral("hicolor")))
        chain.append(QStringLiteral("hicolor"));
    for (const QString &themeName : chain) {
        const QString found = findIn(name, size, themeName, bases);
        if (!found.isEmpty())
            return found;
    }
    for (const QString &base : bases) {
        // For "/usr/share/icons" this tries "/usr/share/pixmaps/<name>.png", whatever its size;
        // "~/.icons" has no such neighbour and is passed over.
        if (QFileInfo(base).fileName() != QLatin1String("icons"))
            continue;
        const QString pixmaps = QFileInfo(base).dir().filePath(QStringLiteral("pixmaps/") + name + QStringLiteral(".png"));
        if (QFileInfo::exists(pixmaps))
            return pixmaps;
    }
    return {};
}

QImage readImage(const QString &path, int size)
{
    QImageReader reader;
    if (!ImageFile::open(reader, path))
        return {};
    QImage image = reader.read();
    // Images are only ever shrunk, and a size of 0 or less means as stored.
    if (image.isNull() || size <= 0 || (image.width() <= size && image.height() <= size))
        return image;
    // The longer side becomes `size`: 128x64 at 48 gives 48x24.
    return image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage loadIcon(const QString &name, int size)
{
    const QString path = findIcon(name, size, themeName(), baseFolders());
    return path.isEmpty() ? QImage() : readImage(path, size);
}

} // namespace IconTheme
