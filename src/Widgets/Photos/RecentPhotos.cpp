/*
 * Loads the newest images of a folder as cropped thumbnails and picks which one a carousel shows.
 * start checks the access and the age of the last load; load then scans and decodes off the main
 * thread and posts each result back to arrived, and the end to finished. m_generation ties those
 * calls to the load that made them. m_loaded collects the current load, while m_items keeps the
 * previous photos until the first new one arrives. Sample mode leaves start before any of this.
 */
#include "Widgets/Photos/RecentPhotos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QJSEngine>
#include <QPointer>
#include <QQueue>
#include <QStandardPaths>
#include <QTimeZone>

#include "Platform/ImageFile.h"
#include "Platform/UrlOpener.h"
#include "Support/DateFormats.h"
#include "Support/Demo.h"
#include "Platform/OffThread.h"
#include "Widgets/Photos/SamplePhotos.h"

namespace {

const QSize thumbSize(240, 170);

} // namespace

RecentPhotos::RecentPhotos(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_samples(m_options.samples.value_or(Demo::isOn()))
    , m_folder(m_options.folder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                   : m_options.folder)
{
    // Filled in once, so the other methods can call it without a check.
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentDateTimeUtc(); };
}

RecentPhotos::~RecentPhotos() = default;

RecentPhotos &RecentPhotos::shared()
{
    static RecentPhotos *photos = new RecentPhotos(Options{});
    return *photos;
}

RecentPhotos *RecentPhotos::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take ownership and delete the object that C++ code still
    // shares.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

QVariantList RecentPhotos::itemList() const
{
    QVariantList list;
    for (const Item &item : m_items) {
        list.append(QVariantMap{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("image"), item.image},
            {QStringLiteral("date"), item.date ? DateFormats::withSkeleton("dMMM", item.date->toLocalTime())
                                               : QString()},
        });
    }
    return list;
}

RecentPhotos::Access RecentPhotos::accessTo(const QString &folder)
{
    const QFileInfo info(folder);
    // A missing folder is not an access problem: it counts as granted, and the load simply finds
    // nothing.
    if (!info.exists())
        return Granted;
    // A folder needs the execute permission as well, or its entries cannot be reached.
    return info.isDir() && info.isReadable() && info.isExecutable() ? Granted : Denied;
}

void RecentPhotos::setAccess(Access access)
{
    if (access == m_access)
        return;
    m_access = access;
    emit accessChanged();
}

void RecentPhotos::start()
{
    if (m_samples) {
        setAccess(Granted);
        if (m_items.isEmpty()) {
            m_items = samplePhotos(m_options.now());
            emit itemsChanged();
        }
        return;
    }
    setAccess(accessTo(m_folder));
    if (m_access != Granted)
        return;
    // Strictly more than ten minutes: at exactly 600 s the photos stay.
    if (m_lastLoad && m_lastLoad->secsTo(m_options.now()) <= reloadAfterSeconds)
        return;
    load();
}

void RecentPhotos::requestAccess()
{
    start();
}

void RecentPhotos::openSettings() const
{
    // Opens the parent, not the folder itself: for /home/me/Pictures that is /home/me.
    UrlOpener::shared().open(QUrl::fromLocalFile(QFileInfo(m_folder).absolutePath()));
}

void RecentPhotos::openLibrary() const
{
    UrlOpener::shared().open(QUrl::fromLocalFile(m_folder));
}

void RecentPhotos::load()
{
    // Stamped at the beginning, so a start during a running load does not begin another, and a
    // load that finds nothing is not repeated at once.
    m_lastLoad = m_options.now();
    m_loaded.clear();
    const int generation = ++m_generation;
    // The object may be destroyed while the worker runs; the QPointer then becomes null. The
    // folder is copied so the worker reads no members.
    QPointer<RecentPhotos> self(this);
    const QString folder = m_folder;
    offThread([self, folder, generation] {
        const QStringList paths = newestImages(folder);
        for (int p = 0; p < paths.size(); ++p) {
            const QImage image = thumbnail(paths[p]);
            // A file that cannot be decoded leaves its position unused: if the second of three
            // fails, only 0 and 2 arrive.
            if (image.isNull())
                continue;
            const QFileInfo info(paths[p]);
            Item item{paths[p], image, info.lastModified()};
            if (!item.date->isValid())
                item.date.reset();
            onMainThread(self, [self, generation, p, item] { self->arrived(generation, p, item); });
        }
        onMainThread(self, [self, generation] { self->finished(generation); });
    });
}

void RecentPhotos::arrived(int generation, int position, const Item &item)
{
    // A thumbnail of an older load never lands in a newer one.
    if (generation != m_generation)
        return;
    m_loaded.insert(position, item);
    // The first arrival replaces the whole previous list, and later ones extend the new one.
    m_items = m_loaded.values();
    emit itemsChanged();
}

void RecentPhotos::finished(int generation)
{
    // A load that found nothing still replaces what the last one showed.
    if (generation != m_generation || m_items.size() == m_loaded.size())
        return;
    // Reached only when nothing arrived, since each arrival makes the two sizes equal. With 5 old
    // photos and an empty load, 5 differs from 0 and the list is cleared.
    m_items = m_loaded.values();
    emit itemsChanged();
}

int RecentPhotos::carouselIndex(const QDateTime &at, int count)
{
    if (count <= 0)
        return 0;
    // A fixed starting point makes the index depend on the time and count alone, so it is the same
    // after a restart.
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    const qint64 periods = qint64(std::floor(double(reference.msecsTo(at)) / (carouselSeconds * 1000.0)));
    // Times before the reference give negative periods: -1 with 5 photos becomes 4, not an invalid
    // index.
    return int(((periods % count) + count) % count);
}

int RecentPhotos::indexNow() const
{
    return carouselIndex(m_options.now(), count());
}

QStringList RecentPhotos::newestImages(const QString &folder, int limit)
{
    struct Found
    {
        QString path;
        QDateTime modified;
    };
    QList<Found> found;
    QQueue<QString> folders;
    if (QFileInfo(folder).isDir())
        folders.enqueue(folder);
    // Counts every listed entry, folders and skipped ones included, to bound the work in a huge
    // tree. Past the limit, the result is the newest of what was seen, and folders near the top
    // are seen first.
    int seen = 0;
    while (!folders.isEmpty() && seen < scanLimit) {
        // Hidden entries are not listed, so hidden folders are never entered.
        const QFileInfoList entries =
            QDir(folders.dequeue()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (++seen > scanLimit)
                break;
            // A link to a parent folder would otherwise send the scan round in circles.
            if (entry.isSymLink())
                continue;
            if (entry.isDir())
                folders.enqueue(entry.absoluteFilePath());
            else if (entry.isFile() && ImageFile::hasReadableSuffix(entry.fileName()))
                found.append({entry.absoluteFilePath(), entry.lastModified()});
        }
    }
    // Stable, so files with equal times keep the order in which they were scanned.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found &a, const Found &b) { return a.modified > b.modified; });
    QStringList paths;
    for (qsizetype i = 0; i < found.size() && i < limit; ++i)
        paths.append(found[i].path);
    return paths;
}

QImage RecentPhotos::thumbnail(const QString &path)
{
    QImageReader reader;
    if (!ImageFile::open(reader, path))
        return {};
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // The size is the one before rotation. For a quarter turn, width and height would be the wrong
    // way round, so such images are decoded in full and scaled afterwards.
    if (size.isValid() && !(reader.transformation() & QImageIOHandler::TransformationRotate90)) {
        // Decode no larger than the thumbnail needs (where the format can scale while decoding).
        size.scale(thumbSize, Qt::KeepAspectRatioByExpanding);
        reader.setScaledSize(size);
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Still needed after a scaled decode, as a format may ignore the request and turned images
    // skipped it. A 4000 by 3000 photo becomes 240 by 180, and the crop takes 170 rows starting at
    // y = 5.
    image = image.scaled(thumbSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QRect crop((image.width() - thumbSize.width()) / 2, (image.height() - thumbSize.height()) / 2,
                     thumbSize.width(), thumbSize.height());
    return image.copy(crop);
}
