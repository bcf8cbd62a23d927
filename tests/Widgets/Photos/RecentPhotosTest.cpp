/*
 * Takes the photo tile from plain index arithmetic up to the loaded QML item, using real image
 * files in temporary folders and a clock that the tests move by hand. `start()` begins a load
 * whose photos come in while the event loop runs, so the load test polls `count()` before it reads
 * `items()`. Loads are numbered, and `arrived()` and `finished()` carry that number so that
 * results can be matched to their load. The cross-fade test runs on real time instead and needs a
 * turning event loop for the fade to advance.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

#include "Support/QmlSupport.h"
#include "Widgets/Photos/PhotoThumbnail.h"
#include "Widgets/Photos/RecentPhotos.h"
#include "harness/ItemTexts.h"

namespace {

// A fixed instant, so file times and photo dates can be compared for equality and the load
// throttle can be tested to the second.
const QDateTime start(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());

// Returns void because the ASSERT macros need that. A failed one leaves only this helper, and the
// calling test goes on with its next line.
void writeImage(const QString &path, const QSize &size, const QDateTime &modified)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Comes after the save, which would otherwise leave the current time on the file. The file has
    // to be open for this call.
    f.setFileTime(modified, QFileDevice::FileModificationTime);
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList names(const QList<RecentPhotos::Item> &items)
{
    QStringList list;
    for (const auto &item : items)
        list << QFileInfo(item.id).fileName();
    return list;
}

TEST(RecentPhotos, CarouselIndexFollowsTheClockOnly)
{
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    // The index is the number of whole 4-second slots since the reference, modulo the count. 11 s
    // is slot 2; 12 s is slot 3, which wraps to 0 for three photos; 48005 s is slot 12001, and
    // 12001 mod 12 is 1. Slots round down before the reference too, so -1 s is slot -1 and gives
    // 2, not 0. A count of zero gives 0 instead of dividing by it.
    const struct { qint64 seconds; int count; int index; } cases[] = {
        {0, 3, 0}, {3, 3, 0}, {4, 3, 1}, {11, 3, 2}, {12, 3, 0}, {4 * 12 * 1000 + 5, 12, 1},
        {-1, 3, 2}, {100, 0, 0}, {100, 1, 0},
    };
    for (const auto &t : cases)
        EXPECT_EQ(RecentPhotos::carouselIndex(reference.addSecs(t.seconds), t.count), t.index) << t.seconds;
}

// Real files in a temporary Pictures folder: images of several formats in subfolders, newest
// first; a corrupt image, a text file, a hidden folder and a link are left out.
TEST(RecentPhotos, LoadsTheNewestDecodableImages)
{
    QTemporaryDir dir;
    const QString pictures = dir.filePath(QStringLiteral("Pictures"));
    writeImage(pictures + QStringLiteral("/old.png"), {800, 600}, start.addDays(-3));
    writeImage(pictures + QStringLiteral("/trip/beach.jpg"), {400, 900}, start.addDays(-1));
    writeImage(pictures + QStringLiteral("/trip/pier.webp"), {300, 200}, start.addDays(-2));
    writeImage(pictures + QStringLiteral("/.thumbnails/hidden.png"), {10, 10}, start);
    writeBytes(pictures + QStringLiteral("/broken.jpg"), "not really a jpeg");
    writeBytes(pictures + QStringLiteral("/notes.txt"), "text");
    QFile::link(pictures + QStringLiteral("/old.png"), pictures + QStringLiteral("/link.png"));
    // Both files are dated later than the valid images, so they can't be missing merely because
    // they are too old.
    for (const char *name : {"/broken.jpg", "/notes.txt"}) {
        QFile f(pictures + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(start, QFileDevice::FileModificationTime);
    }

    QDateTime now = start;
    // The lambda reads `now` by reference, so each later assignment moves the clock of this
    // object.
    RecentPhotos photos({pictures, [&] { return now; }});
    photos.start();
    EXPECT_EQ(photos.access(), RecentPhotos::Granted);
    ASSERT_TRUE(QTest::qWaitFor([&] { return photos.count() == 3; }, 5000));
    // Leaves time for a wrongly accepted fourth file to turn up after the third photo.
    QTest::qWait(50);
    EXPECT_EQ(names(photos.items()), (QStringList{QStringLiteral("beach.jpg"), QStringLiteral("pier.webp"),
                                                   QStringLiteral("old.png")}));
    // Landscape and portrait sources alike end up at one thumbnail size.
    for (const auto &item : photos.items())
        EXPECT_EQ(item.image.size(), QSize(240, 170));
    EXPECT_EQ(photos.items()[0].date, start.addDays(-1));

    // Throttled: 599 s after the load nothing happens, 601 s after it loads again.
    now = start.addSecs(599);
    photos.start();
    EXPECT_EQ(photos.loads(), 1);
    now = start.addSecs(601);
    photos.start();
    // Read straight after `start()`, with no event loop turn between, so the count goes up when a
    // load begins and not when it ends.
    EXPECT_EQ(photos.loads(), 2);
    QTest::qWait(200);

    // A folder emptied meanwhile: the next load shows that.
    for (const QString &name : QDir(pictures).entryList(QDir::Files))
        QFile::remove(pictures + QLatin1Char('/') + name);
    // The listing above covers only the top folder, so the subfolder goes separately. The hidden
    // folder stays and must still not count.
    QDir(pictures + QStringLiteral("/trip")).removeRecursively();
    // Now 1202 s after the first load and 601 s after the second, which is the one the throttle
    // measures from.
    now = now.addSecs(601);
    photos.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return photos.count() == 0; }, 5000));
}

// Sample photos come at once, dated a day apart, and the folder (unreadable here) is not asked.
TEST(RecentPhotos, SamplesNeedNoFolder)
{
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("Pictures"));
    ASSERT_TRUE(QDir().mkpath(locked));
    QFile::setPermissions(locked, QFileDevice::Permissions{});
    // The last option turns the samples on.
    RecentPhotos photos({locked, [] { return start; }, true});
    photos.start();
    EXPECT_EQ(photos.access(), RecentPhotos::Granted);
    ASSERT_GE(photos.count(), 3);
    EXPECT_EQ(photos.loads(), 0);
    for (int i = 0; i < photos.count(); ++i) {
        EXPECT_EQ(photos.items()[i].image.size(), QSize(240, 170));
        EXPECT_EQ(photos.items()[i].date, start.addDays(-i));
    }
    // Gives the owner access again before QTemporaryDir removes the tree.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(RecentPhotos, ThumbnailsOfAnOlderLoadNeverLandInANewerOne)
{
    QTemporaryDir dir;
    QDateTime now = start;
    RecentPhotos photos({dir.path(), [&] { return now; }});
    photos.start();
    now = start.addSecs(601);
    photos.start();
    ASSERT_EQ(photos.loads(), 2);
    QImage image(240, 170, QImage::Format_RGB32);
    // Load 2 has begun, so both the photo and the end of load 1 are ignored.
    photos.arrived(1, 0, {QStringLiteral("/late.png"), image, std::nullopt});
    photos.finished(1);
    EXPECT_EQ(photos.count(), 0);
    // The second argument is the photo's position in the load. Position 3 arrives before position
    // 1, yet the list is ordered by position and closes the gaps.
    photos.arrived(2, 3, {QStringLiteral("/b.png"), image, std::nullopt});
    photos.arrived(2, 1, {QStringLiteral("/a.png"), image, std::nullopt});
    EXPECT_EQ(names(photos.items()), (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}));
}

// The first photo shows at once; a later one fades out and in over about half a second, and the
// newest of several that arrive during a fade is the one it ends on.
TEST(RecentPhotos, ThumbnailCrossFadesInItsOwnSteps)
{
    EXPECT_DOUBLE_EQ(PhotoThumbnail::fadeOpacity(0), 1);
    EXPECT_DOUBLE_EQ(PhotoThumbnail::fadeOpacity(PhotoThumbnail::fadeSteps), 1);
    // Opacity falls strictly from step 0 to the middle step, where the image is swapped almost
    // unseen.
    for (int step = 1; step <= PhotoThumbnail::fadeSteps / 2; ++step)
        EXPECT_LT(PhotoThumbnail::fadeOpacity(step), PhotoThumbnail::fadeOpacity(step - 1)) << step;
    EXPECT_LT(PhotoThumbnail::fadeOpacity(PhotoThumbnail::fadeSteps / 2), 0.05);

    const auto image = [](Qt::GlobalColor color) {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(color);
        return QVariant::fromValue(i);
    };
    // One pixel is enough to tell the images apart, as each is filled with a single colour.
    const auto colour = [](const PhotoThumbnail &t) { return t.image().value<QImage>().pixelColor(0, 0); };
    PhotoThumbnail thumb;
    thumb.setImage(image(Qt::red));
    EXPECT_EQ(colour(thumb), QColor(Qt::red));
    EXPECT_EQ(thumb.opacity(), 1);

    QElapsedTimer clock;
    clock.start();
    thumb.setImage(image(Qt::green));
    EXPECT_EQ(colour(thumb), QColor(Qt::red)); // fading out first
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumb.opacity() < 0.5; }, 1000));
    thumb.setImage(image(Qt::blue));
    ASSERT_TRUE(QTest::qWaitFor([&] { return colour(thumb) == QColor(Qt::blue); }, 2000));
    EXPECT_LT(thumb.opacity(), 0.1); // changed while all but invisible
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumb.opacity() == 1; }, 2000));
    EXPECT_GE(clock.elapsed(), 400);
}

TEST(RecentPhotos, AccessAndPromptFollowTheFolder)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    writeBytes(file, "x");
    // A folder that doesn't exist yet counts as granted, while a plain file in its place is
    // denied.
    const struct { QString folder; RecentPhotos::Access access; } cases[] = {
        {dir.path(), RecentPhotos::Granted},
        {dir.filePath(QStringLiteral("missing")), RecentPhotos::Granted},
        {file, RecentPhotos::Denied},
    };
    for (const auto &t : cases)
        EXPECT_EQ(RecentPhotos::accessTo(t.folder), t.access) << t.folder.toStdString();

    // The tile on the shared loader: whatever the Pictures folder holds, it loads and binds.
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent c(&engine);
    c.setData("import Tamsel\nRecentPhotosWidget {}", QUrl(QStringLiteral("qrc:/test/Photos.qml")));
    std::unique_ptr<QObject> object(c.create());
    ASSERT_TRUE(object) << c.errorString().toStdString();
    const QStringList texts = itemTexts(qobject_cast<QQuickItem *>(object.get()));
    ASSERT_FALSE(texts.isEmpty());
    // The heading comes first with or without photos, so this holds on every machine.
    EXPECT_EQ(texts.first(), QStringLiteral("Recent Photos"));
}

} // namespace
