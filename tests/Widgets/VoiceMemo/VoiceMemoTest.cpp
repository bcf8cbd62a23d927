/*
 * Checks the parts of voice memos that need no microphone: file names, meter levels, the saved
 * text and the AAC writer. The recorder's functions are called without a recorder and judged by
 * their return values. The writer is opened, fed a computed tone and finished, and libavformat
 * then reads the file, so the result does not rest on the writer's own word.
 */
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "Widgets/VoiceMemo/AacFileWriter.h"
#include "Widgets/VoiceMemo/VoiceMemoRecorder.h"

namespace {

TEST(VoiceMemo, FileNames)
{
    // The pattern is fixed: 24-hour clock, ASCII digits, the local zone of the machine.
    const QDateTime start(QDate(2026, 12, 15), QTime(8, 30, 5), QTimeZone::utc());
    // The default locale belongs to the whole program, so it is kept here and put back for the
    // tests that follow.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // In December Berlin is one hour ahead, so 08:30:05 UTC becomes 09:30:05. Below, twelve hours
    // more give 20:30:05 UTC, which is 15:30:05 in New York, five hours behind.
    EXPECT_EQ(VoiceMemoRecorder::baseName(start, QTimeZone("Europe/Berlin")), QStringLiteral("Memo 2026-12-15 at 09.30.05"));
    EXPECT_EQ(VoiceMemoRecorder::baseName(start.addSecs(12 * 3600), QTimeZone("America/New_York")),
              QStringLiteral("Memo 2026-12-15 at 15.30.05"));
    // This locale has digits of its own, which a locale-aware format would put into the name.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(VoiceMemoRecorder::baseName(start, QTimeZone::utc()), QStringLiteral("Memo 2026-12-15 at 08.30.05"));
    QLocale::setDefault(previous);

    const QString base = QStringLiteral("Memo 2026-12-15 at 09.30.05");
    EXPECT_EQ(VoiceMemoRecorder::fileName(base, 1), base + QStringLiteral(".m4a"));
    EXPECT_EQ(VoiceMemoRecorder::fileName(base, 2), base + QStringLiteral(" (2).m4a"));
    EXPECT_EQ(VoiceMemoRecorder::fileName(base, 3), base + QStringLiteral(" (3).m4a"));
}

TEST(VoiceMemo, Meter)
{
    struct Case
    {
        double decibels;
        double level;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double silence = VoiceMemoRecorder::decibelsOf(0, 4410);
    // The level runs in a straight line from -50 dB to 0 dB, so -25 gives 25 / 50 = 0.5 and -10
    // gives 40 / 50 = 0.8. Values outside are held at 0 or 1, and NaN counts as silence.
    for (const Case c : {Case{-60, 0}, Case{-50, 0}, Case{-25, 0.5}, Case{-10, 0.8}, Case{0, 1}, Case{3, 1},
                         Case{silence, 0}, Case{nan, 0}})
        EXPECT_DOUBLE_EQ(VoiceMemoRecorder::levelFor(c.decibels), c.level) << c.decibels;
    // Without samples there is no mean to take, so the answer is minus infinity instead of a
    // division by zero.
    EXPECT_EQ(VoiceMemoRecorder::decibelsOf(123, 0), -std::numeric_limits<double>::infinity());
    // Full scale reads 0 dB, half of it about -6 dB.
    EXPECT_NEAR(VoiceMemoRecorder::decibelsOf(4410.0 * 32768 * 32768, 4410), 0, 1e-9);
    // The first argument is the sum of the squared samples. Half the amplitude gives 20 ·
    // log10(0.5), about -6.0206.
    EXPECT_NEAR(VoiceMemoRecorder::decibelsOf(4410.0 * 16384 * 16384, 4410), -6.0206, 1e-3);

    QList<double> levels(VoiceMemoRecorder::meterBars, 0.0);
    for (int i = 1; i <= 20; ++i)
        levels = VoiceMemoRecorder::pushed(levels, i / 20.0);
    // Twenty values went into 18 places, new ones at the end, so 1/20 and 2/20 have dropped out at
    // the front.
    ASSERT_EQ(levels.size(), 18);
    EXPECT_DOUBLE_EQ(levels.first(), 3 / 20.0);
    EXPECT_DOUBLE_EQ(levels.last(), 1.0);

    // Fractions of a second are cut, not rounded. Hours show only when needed: 3725 is 3600 + 2 ·
    // 60 + 5.
    EXPECT_EQ(VoiceMemoRecorder::savedText(5.7), QStringLiteral("Saved · 0:05"));
    EXPECT_EQ(VoiceMemoRecorder::savedText(3725), QStringLiteral("Saved · 1:02:05"));
}

// What the encoder writes, libavformat reads back: AAC, 44.1 kHz, one channel, as long as fed.
TEST(VoiceMemo, EncoderWritesAnAacFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Memo tëst.m4a"));
    AacFileWriter writer;
    ASSERT_TRUE(writer.open(path));
    const int seconds = 2;
    // Two seconds make 88200 samples: 113 pieces of 777 and a last one of 399. None matches the
    // 1024 samples of an AAC-LC frame, so the writer has to gather samples across calls.
    std::vector<int16_t> tone(AacFileWriter::sampleRate * seconds);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = int16_t(12000 * std::sin(2 * std::numbers::pi * 440 * double(i) / AacFileWriter::sampleRate));
    // Fed in uneven pieces, as capture delivers them.
    for (size_t at = 0; at < tone.size(); at += 777)
        ASSERT_TRUE(writer.write(tone.data() + at, qsizetype(std::min<size_t>(777, tone.size() - at))));
    EXPECT_EQ(writer.samplesWritten(), qint64(tone.size()));
    // An m4a file can be read only once its index is written, so finish() comes before the reader
    // opens it.
    ASSERT_TRUE(writer.finish());

    AVFormatContext *format = nullptr;
    ASSERT_EQ(avformat_open_input(&format, path.toUtf8().constData(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
    ASSERT_EQ(format->nb_streams, 1u);
    const AVCodecParameters *codec = format->streams[0]->codecpar;
    EXPECT_EQ(codec->codec_id, AV_CODEC_ID_AAC);
    EXPECT_EQ(codec->profile, FF_PROFILE_AAC_LOW);
    EXPECT_EQ(codec->sample_rate, 44100);
    EXPECT_EQ(codec->ch_layout.nb_channels, 1);
    // The tolerance leaves room for about two frames of padding, at 1024 / 44100 or roughly 23 ms
    // each.
    EXPECT_NEAR(double(format->duration) / AV_TIME_BASE, seconds, 0.05);
    avformat_close_input(&format);
}

TEST(VoiceMemo, EncoderFailsOnAFolderThatIsNotThere)
{
    AacFileWriter writer;
    // After a failed open() the writer can still be called: writing and finishing just report
    // failure.
    EXPECT_FALSE(writer.open(QStringLiteral("/nonexistent-folder/Memo.m4a")));
    const int16_t samples[4] = {};
    EXPECT_FALSE(writer.write(samples, 4));
    EXPECT_FALSE(writer.finish());
}

} // namespace
