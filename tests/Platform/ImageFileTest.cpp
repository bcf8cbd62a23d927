/*
 * Checks how image data is tied to one format before it is decoded: bytes in memory by how they
 * begin, files by their name. Knowing the format up front means Qt has to load just the plugin for
 * it, and the last test verifies this by listing the plugins mapped into a fresh process after
 * each read. Fixture images come from the source tree.
 */
#include <QFile>
#include <QImageReader>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "Platform/IconTheme.h"
#include "Platform/ImageFile.h"

namespace {

// The folder is joined at compile time, so TAMSEL_SOURCE_DIR has to expand to a string literal.
QString fixture(const char *name)
{
    return QStringLiteral(TAMSEL_SOURCE_DIR "/tests/Platform/fixtures/images/") + QLatin1String(name);
}

// An unreadable fixture gives empty bytes, which then fail the caller's expectation on format or
// size.
QByteArray fixtureBytes(const char *name)
{
    QFile file(fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The image plugins this process has mapped, by file name.
QStringList mappedImagePlugins()
{
    // Linux lists the process's mapped files here. If it cannot be read, the placeholder entry
    // keeps the list from looking empty, so the test fails instead of passing without evidence.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList plugins;
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(maps unreadable)")};
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at < 0)
            continue;
        // 14 is the length of "/imageformats/", leaving for example "libqjpeg.so". A library is
        // usually mapped in several segments with a line for each, hence the duplicate check.
        const QString name = QString::fromUtf8(line.mid(at + 14));
        if (!plugins.contains(name))
            plugins.append(name);
    }
    return plugins;
}

TEST(ImageFile, FormatOfDataByItsFirstBytes)
{
    struct Case { QByteArray bytes; QByteArray format; };
    // Two rows share their first eight bytes but expect "webp" and no format, so the check has to
    // look further in. Truncated signatures such as "RIFF" and the four-byte PNG start give no
    // format either.
    const Case cases[] = {
        {fixtureBytes("dot.png"), "png"},
        {fixtureBytes("dot.jpg"), "jpeg"},
        {QByteArray::fromHex("474946383961010001"), "gif"},
        {"GIF87a", "gif"},
        {QByteArray::fromHex("52494646240000005745425056503820"), "webp"},
        {QByteArray::fromHex("524946462400000057415645666d7420"), ""},
        {"RIFF", ""},
        {QByteArray::fromHex("424d3a000000"), "bmp"},
        {"\x89PNG", ""},
        {"<html>not found</html>", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ImageFile::formatOfData(c.bytes), c.format) << c.bytes.left(12).toHex().toStdString();
}

TEST(ImageFile, ReadsFilesAndBytesAsTheFormatTheyName)
{
    EXPECT_EQ(ImageFile::decode(fixtureBytes("dot.png")).size(), QSize(6, 4));
    EXPECT_EQ(ImageFile::decode(fixtureBytes("dot.jpg")).size(), QSize(6, 4));
    EXPECT_TRUE(ImageFile::decode("<html>not found</html>").isNull());

    QImageReader reader;
    ASSERT_TRUE(ImageFile::open(reader, fixture("dot.jpg")));
    EXPECT_EQ(reader.read().size(), QSize(6, 4));
    QImageReader missing;
    EXPECT_FALSE(ImageFile::open(missing, fixture("none.png")));

    // The suffix is matched without regard to case and counts from the last dot. Below, "png" has
    // no dot and "photo." has nothing after it, so neither has a suffix.
    for (const char *name : {"photo.JPG", "a.b.png", "scan.tiff", "frame.webp"})
        EXPECT_TRUE(ImageFile::hasReadableSuffix(QString::fromLatin1(name))) << name;
    for (const char *name : {"notes.txt", "png", "photo.", "movie.mp4", "icon.svg"})
        EXPECT_FALSE(ImageFile::hasReadableSuffix(QString::fromLatin1(name))) << name;
}

// In a process of its own, where nothing has mapped an image plugin yet: a PNG (which Qt reads
// itself) maps none, a JPEG only its own.
TEST(ImageFileDeathTest, AReadMapsOnlyThePluginOfItsFormat)
{
    // This style starts the test binary anew for the child. A plain fork would inherit the plugins
    // that earlier tests had already mapped.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child, and its exit code tells which step failed: 3 before any read, 4
    // a failed decode, 1 a plugin after PNG, 2 a wrong set after JPEG.
    EXPECT_EXIT(
        {
            const auto fail = [](int code, const char *when) {
                fprintf(stderr, "%s: %s\n", when, qPrintable(mappedImagePlugins().join(QLatin1Char(' '))));
                // Ends the child at once, without running exit handlers or static destructors that
                // could change the exit code.
                std::_Exit(code);
            };
            if (!mappedImagePlugins().isEmpty())
                fail(3, "mapped before any read");
            if (IconTheme::readImage(fixture("dot.png"), 0).isNull() || ImageFile::decode(fixtureBytes("dot.png")).isNull())
                fail(4, "PNG not read");
            if (!mappedImagePlugins().isEmpty())
                fail(1, "mapped after a PNG");
            QImageReader reader;
            if (!ImageFile::open(reader, fixture("dot.jpg")) || reader.read().isNull() || ImageFile::decode(fixtureBytes("dot.jpg")).isNull())
                fail(4, "JPEG not read");
            if (mappedImagePlugins() != QStringList{QStringLiteral("libqjpeg.so")})
                fail(2, "mapped after a JPEG");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
