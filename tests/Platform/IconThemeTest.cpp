/*
 * Covers the icon lookup from index text to decoded image: parsing a theme's folders and measuring
 * how far each lies from a wanted size, searching theme trees built in a temporary directory, and
 * reading an image file with a size limit. The search cases compare full paths, because the same
 * icon name exists in several themes and base folders and the choice between them is what matters.
 * Empty paths and null images stand for "nothing found" and "not readable".
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Platform/IconTheme.h"

namespace {

using IconTheme::Directory;

// ASSERT_TRUE leaves only this helper, not the calling test, which goes on with the failure
// recorded. The file is closed on return, so its bytes can be read right after the call.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The format is passed separately from the path so that a test can store content that contradicts
// the file's suffix.
void writeImage(const QString &path, int edge, const char *format = "PNG")
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(edge, edge, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path, format));
}

TEST(IconTheme, IndexFoldersAndSizeDistance)
{
    // Five folders are named across the two directory keys. The one without a Size is dropped, and
    // the scaled folder follows the plain ones, which puts it at index 3.
    const IconTheme::Theme theme = IconTheme::parseIndex(
        "# a comment\n[Icon Theme]\nName=Quay\nInherits=Harbour, hicolor\n"
        "Directories=16x16/apps,48x48/apps,scalable/apps,nosize/apps\nScaledDirectories=16x16@2/apps\n\n"
        "[16x16/apps]\nSize=16\nType=Fixed\n"
        "[48x48/apps]\nSize=48\n"
        "[scalable/apps]\nSize=64\nType=Scalable\nMinSize=8\nMaxSize=512\n"
        "[nosize/apps]\nType=Fixed\n"
        "[16x16@2/apps]\nSize=16\nScale=2\nType=Fixed\n");
    EXPECT_EQ(theme.inherits, (QStringList{"Harbour", "hicolor"}));
    ASSERT_EQ(theme.directories.size(), 4) << "the folder without a size is left out";
    const Directory &fixed = theme.directories[0], &threshold = theme.directories[1],
                    &scalable = theme.directories[2], &doubled = theme.directories[3];
    EXPECT_EQ(threshold.type, Directory::Type::Threshold) << "the default type";
    EXPECT_EQ(doubled.scale, 2);

    struct Case { const Directory *directory; int size; int distance; };
    // Distance is measured to the nearest edge of the range a folder serves. The 48 folder has the
    // default threshold of 2 and serves 46 to 50, so 40 is 6 away and 60 is 10 away. The scalable
    // one serves 8 to 512, so 600 gives 88. Size 16 at scale 2 counts as 32.
    for (const Case &c : {Case{&fixed, 16, 0}, Case{&fixed, 24, 8}, Case{&threshold, 46, 0}, Case{&threshold, 50, 0},
                          Case{&threshold, 40, 6}, Case{&threshold, 60, 10}, Case{&scalable, 300, 0},
                          Case{&scalable, 4, 4}, Case{&scalable, 600, 88}, Case{&doubled, 32, 0}})
        EXPECT_EQ(IconTheme::sizeDistance(*c.directory, c.size), c.distance) << c.directory->path.toStdString() << " at " << c.size;
}

TEST(IconTheme, FindsTheClosestSizeThroughInheritedThemesAndPixmaps)
{
    QTemporaryDir root;
    const QString user = root.filePath("home/.icons"), shared = root.filePath("share/icons");
    writeFile(shared + "/Quay/index.theme", "[Icon Theme]\nInherits=Harbour\nDirectories=16x16/apps,48x48/apps\n"
                                            "[16x16/apps]\nSize=16\nType=Fixed\n[48x48/apps]\nSize=48\nType=Fixed\n");
    writeFile(shared + "/Harbour/index.theme", "[Icon Theme]\nDirectories=32x32/apps\n[32x32/apps]\nSize=32\n");
    // Neither Quay nor Harbour names hicolor as a parent, yet "anchor" must be found here: hicolor
    // is searched even when no theme inherits it.
    writeFile(shared + "/hicolor/index.theme", "[Icon Theme]\nDirectories=22x22/apps\n[22x22/apps]\nSize=22\n");
    writeImage(shared + "/Quay/16x16/apps/tide.png", 16);
    writeImage(shared + "/Quay/48x48/apps/tide.png", 48);
    writeImage(shared + "/Harbour/32x32/apps/tide.png", 32);
    writeImage(shared + "/Harbour/32x32/apps/buoy.png", 32);
    writeImage(shared + "/hicolor/22x22/apps/anchor.png", 22);
    // The base list contains share/icons but not share/pixmaps, so the lookup has to reach this
    // folder from its neighbour. The 8 pixel image is accepted for a request of 16.
    writeImage(root.filePath("share/pixmaps/compass.png"), 8);
    // The user's folder wins over the shared one for the same theme and folder.
    writeImage(user + "/Quay/48x48/apps/tide.png", 48);
    const QStringList bases{user, shared};

    struct Case { const char *name; int size; QString found; };
    // For "tide" at 40, Quay's folders are 24 (from 16) and 8 (from 48) away, so 48 wins, and the
    // user's copy comes before the shared one. A name containing a path and an empty name find
    // nothing.
    const Case cases[] = {
        {"tide", 16, shared + "/Quay/16x16/apps/tide.png"},
        {"tide", 48, user + "/Quay/48x48/apps/tide.png"},
        {"tide", 40, user + "/Quay/48x48/apps/tide.png"}, // closest in the theme itself, not the parent's exact 32
        {"buoy", 48, shared + "/Harbour/32x32/apps/buoy.png"},
        {"anchor", 16, shared + "/hicolor/22x22/apps/anchor.png"},
        {"compass", 16, root.filePath("share/pixmaps/compass.png")},
        {"kelp", 16, QString()},
        {"../Harbour/32x32/apps/buoy", 16, QString()},
        {"", 16, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IconTheme::findIcon(c.name, c.size, "Quay", bases), c.found) << c.name << " at " << c.size;
    EXPECT_TRUE(IconTheme::findIcon("tide", 16, "Missing", bases).isEmpty()) << "hicolor only, which has no tide";
}

TEST(IconTheme, ReadsAFileAsTheFormatItsNameSays)
{
    QTemporaryDir root;
    writeImage(root.filePath("big.png"), 64);
    writeImage(root.filePath("small.png"), 8);
    // BMP content under a .png name: the reader must go by the name, try PNG and fail, not detect
    // the real format.
    writeImage(root.filePath("really-bmp.png"), 4, "BMP");

    EXPECT_EQ(IconTheme::readImage(root.filePath("big.png"), 32).size(), QSize(32, 32)) << "scaled to fit";
    EXPECT_EQ(IconTheme::readImage(root.filePath("small.png"), 32).size(), QSize(8, 8)) << "never enlarged";
    // An edge of 0 means no limit, so the image keeps its 64 pixels.
    EXPECT_EQ(IconTheme::readImage(root.filePath("big.png"), 0).size(), QSize(64, 64));
    EXPECT_TRUE(IconTheme::readImage(root.filePath("really-bmp.png"), 32).isNull()) << "content not sniffed";
    EXPECT_TRUE(IconTheme::readImage(root.filePath("none.png"), 32).isNull());
}

} // namespace
