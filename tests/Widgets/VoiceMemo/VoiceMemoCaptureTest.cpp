#include <QCoreApplication>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "Preferences.h"
#include "Widgets/VoiceMemo/VoiceMemoRecorder.h"
#include "harness/PulseServer.h"
#include "harness/TempConfig.h"

namespace {

// Real capture from a sound server of the test's own with a silent microphone. Its timing is
// loose, so no test asserts an exact length.
class VoiceMemoCapture : public ::testing::Test
{
protected:
    // Capture connects to the sound server it finds when it first looks for inputs and keeps
    // that connection for the life of the program: the server is started once, before that,
    // and stays until the application goes.
    static void SetUpTestSuite()
    {
        if (server || !PulseServer::installed())
            return;
        server = new PulseServer(QStringLiteral("load-module module-null-source source_name=mic\n"
                                                "set-default-source mic\n"));
        running = server->start();
        qputenv("PULSE_SERVER", server->address().toUtf8());
        qAddPostRoutine([] {
            delete server;
            server = nullptr;
        });
    }
    void SetUp() override
    {
        if (!PulseServer::installed())
            GTEST_SKIP() << "pulseaudio is not installed (scripts/setup.sh installs it)";
        ASSERT_TRUE(running);
        if (QMediaDevices::audioInputs().isEmpty())
            GTEST_SKIP() << "capture in this program looked for a sound server before this one was up";
        Preferences &prefs = Preferences::shared();
        QList<WidgetKind> enabled = prefs.enabledWidgets();
        if (!enabled.contains(WidgetKind::voiceMemo))
            enabled.append(WidgetKind::voiceMemo);
        prefs.setEnabledWidgets(enabled);
        recorder = std::make_unique<VoiceMemoRecorder>(folder.path(), [] { return start; });
    }

    // Records for a moment and stops; the completed file, or empty.
    QString recordOnce()
    {
        QSignalSpy saved(recorder.get(), &VoiceMemoRecorder::fileSaved);
        recorder->start();
        if (!QTest::qWaitFor([this] { return recorder->isRecording(); }, 5000))
            return {};
        QTest::qWait(600);
        recorder->stop();
        if (!saved.wait(5000))
            return {};
        return saved.first().at(1).toBool() ? saved.first().at(0).toString() : QString();
    }

    static inline PulseServer *server = nullptr;
    static inline bool running = false;
    static inline const QDateTime start = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5), QTimeZone::systemTimeZone());
    TempConfig config;
    QTemporaryDir folder;
    std::unique_ptr<VoiceMemoRecorder> recorder;
};

// A memo lands as a playable AAC file under the dated name; a second one in the same second
// gets a number instead of overwriting the first; the meter runs and drops to zero after.
TEST_F(VoiceMemoCapture, RecordsReadableFiles)
{
    const QString first = recordOnce();
    ASSERT_EQ(first, folder.filePath(QStringLiteral("Memo 2026-12-15 at 09.30.05.m4a")));
    EXPECT_TRUE(recorder->status().startsWith(QStringLiteral("Saved · 0:0")));
    EXPECT_EQ(recorder->levels(), QList<double>(VoiceMemoRecorder::meterBars, 0.0));

    AVFormatContext *format = nullptr;
    ASSERT_EQ(avformat_open_input(&format, first.toUtf8().constData(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
    const AVCodecParameters *codec = format->streams[0]->codecpar;
    EXPECT_EQ(codec->codec_id, AV_CODEC_ID_AAC);
    EXPECT_EQ(codec->sample_rate, 44100);
    EXPECT_EQ(codec->ch_layout.nb_channels, 1);
    EXPECT_GT(format->duration, 0);
    avformat_close_input(&format);

    EXPECT_EQ(recordOnce(), folder.filePath(QStringLiteral("Memo 2026-12-15 at 09.30.05 (2).m4a")));
    EXPECT_TRUE(QFile::exists(first));
}

// The tile leaving the bar stops the microphone and keeps the file.
TEST_F(VoiceMemoCapture, RemovingTheKindSavesTheRecording)
{
    QSignalSpy saved(recorder.get(), &VoiceMemoRecorder::fileSaved);
    recorder->start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return recorder->isRecording(); }, 5000));
    QTest::qWait(300);
    Preferences::shared().toggleWidget(WidgetKind::voiceMemo);
    EXPECT_FALSE(recorder->isRecording());
    ASSERT_TRUE(saved.wait(5000));
    EXPECT_TRUE(saved.first().at(1).toBool());
    EXPECT_TRUE(QFile::exists(saved.first().at(0).toString()));
}

} // namespace
