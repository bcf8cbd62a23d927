#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Widgets/QRCode/QRCode.h"

namespace {

TEST(QRCode, LimitsAndTrimming)
{
    // Multi-byte characters count their UTF-8 bytes: 999 × 2 + 1 = 1999 fits, 1000 × 2 doesn't.
    const QString e(QChar(0x00E9));
    EXPECT_FALSE(QRCode::image(e.repeated(999) + QLatin1Char('a')).isNull());
    EXPECT_TRUE(QRCode::image(e.repeated(1000)).isNull());
    EXPECT_TRUE(QRCode::image(QString()).isNull());
    EXPECT_TRUE(QRCode::image(QStringLiteral(" \n\t ")).isNull());
    EXPECT_EQ(QRCode::image(QStringLiteral(" \n https://example.org/a?b=c \t\n")),
              QRCode::image(QStringLiteral("https://example.org/a?b=c")));

    // Eight pixels a module, with four light modules all round: "hello" is a 21-module symbol.
    const QImage small = QRCode::image(QStringLiteral("hello"));
    EXPECT_EQ(small.size(), QSize((21 + 8) * 8, (21 + 8) * 8));
    EXPECT_EQ(small.pixelColor(4 * 8, 4 * 8), QColor(Qt::black)); // the finder pattern's corner
    EXPECT_EQ(small.pixelColor(4 * 8 - 1, 4 * 8 - 1), QColor(Qt::white));
    EXPECT_EQ(small.pixelColor(4 * 8 + 7, 4 * 8 + 7), QColor(Qt::black));
}

// A real reader gets back exactly the bytes, in and outside ASCII.
TEST(QRCode, ScannerReadsTheSameBytes)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg is not installed (scripts/setup.sh installs it)";
    QTemporaryDir dir;
    const QString texts[] = {
        QStringLiteral("https://example.org/path?q=1&r=two"),
        QStringLiteral("Grüße aus Köln — こんにちは 👋"),
    };
    for (const QString &text : texts) {
        const QString file = dir.filePath(QStringLiteral("code.png"));
        ASSERT_TRUE(QRCode::image(text).save(file));
        QProcess scan;
        scan.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), file});
        ASSERT_TRUE(scan.waitForFinished(10000));
        QByteArray out = scan.readAllStandardOutput();
        if (out.endsWith('\n'))
            out.chop(1);
        EXPECT_EQ(out, text.toUtf8()) << text.toStdString();
    }
}

} // namespace
