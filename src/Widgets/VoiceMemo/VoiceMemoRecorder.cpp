/*
 * Keeps the recorder's state on the main thread and drives a capture object on a thread of its
 * own. start() sets up that thread when needed and queues begin(); the answer returns through a
 * callback to onStarted(), which sets m_recording and starts the timers. stop() queues end() and
 * updates the state at once, so fileSaved comes later, when the worker is done. While m_starting
 * holds, a stop is only remembered. shutDown() is the call that blocks until the worker has
 * finished.
 */
#include "Widgets/VoiceMemo/VoiceMemoRecorder.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QJSEngine>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Preferences.h"
#include "Platform/OffThread.h"
#include "Support/ElapsedText.h"
#include "Widgets/VoiceMemo/AacFileWriter.h"
#include "Widgets/VoiceMemo/MemoCaptureLoader.h"

VoiceMemoRecorder &VoiceMemoRecorder::shared()
{
    static VoiceMemoRecorder *recorder = [] {
        auto *r = new VoiceMemoRecorder(QString());
        // A recording cut off by quitting would leave a file no player reads.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, r, &VoiceMemoRecorder::shutDown);
        return r;
    }();
    return *recorder;
}

VoiceMemoRecorder *VoiceMemoRecorder::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take the shared object for its own and delete it.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

// m_startedAt is initialised by calling m_now, so m_now must stay declared before it in the class.
VoiceMemoRecorder::VoiceMemoRecorder(const QString &folder, Now now, QObject *parent)
    : QObject(parent), m_folder(folder.isEmpty() ? standardFolder() : folder),
      m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTime(); })),
      m_levels(meterBars, 0.0), m_status(tr("Click to record")), m_startedAt(m_now())
{
    m_meter.setInterval(meterIntervalMs);
    connect(&m_meter, &QTimer::timeout, this, &VoiceMemoRecorder::sampleLevel);
    m_clock.setInterval(500);
    connect(&m_clock, &QTimer::timeout, this, &VoiceMemoRecorder::elapsedTextChanged);
    // With the tile gone there is no way to stop the microphone: stop and save.
    connect(&Preferences::shared(), &Preferences::activeWidgetsChanged, this, &VoiceMemoRecorder::followBar);
}

VoiceMemoRecorder::~VoiceMemoRecorder()
{
    shutDown();
}

QString VoiceMemoRecorder::standardFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath() + QStringLiteral("/Documents");
    return documents + QStringLiteral("/Tamsel Recordings");
}

QVariantList VoiceMemoRecorder::levelList() const
{
    QVariantList list;
    for (double level : m_levels)
        list.append(level);
    return list;
}

QString VoiceMemoRecorder::baseName(const QDateTime &start, const QTimeZone &zone)
{
    return QStringLiteral("Memo ")
           + QLocale::c().toString(start.toTimeZone(zone), QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss"));
}

QString VoiceMemoRecorder::fileName(const QString &base, int n)
{
    return MemoCaptureInterface::fileName(base, n);
}

double VoiceMemoRecorder::levelFor(double decibels)
{
    // NaN would pass through the clamp unchanged, so it is caught here; the minus infinity of
    // silence clamps to 0 by itself. For example, -20 dB gives (-20 + 50) / 50 = 0.6.
    if (std::isnan(decibels))
        return 0;
    return std::clamp((decibels + 50) / 50, 0.0, 1.0);
}

double VoiceMemoRecorder::decibelsOf(double sumOfSquares, qint64 count)
{
    if (count <= 0 || !(sumOfSquares > 0))
        return -std::numeric_limits<double>::infinity();
    // Dividing by 32768 squared makes full scale 1, or 0 dB. Samples that are all 16384 have a
    // mean square of 0.25, about -6 dB, which levelFor() turns into 0.88.
    const double meanSquare = sumOfSquares / double(count) / (32768.0 * 32768.0);
    return 10 * std::log10(meanSquare);
}

QList<double> VoiceMemoRecorder::pushed(QList<double> levels, double level)
{
    const qsizetype count = levels.size();
    levels.append(level);
    while (levels.size() > count)
        levels.removeFirst();
    return levels;
}

QString VoiceMemoRecorder::elapsedText() const
{
    return ElapsedText::wholeSeconds(m_startedAt.msecsTo(m_now()) / 1000.0);
}

QString VoiceMemoRecorder::savedText(double seconds)
{
    //: %1 is the recording's length, such as “0:42”.
    return tr("Saved · %1").arg(ElapsedText::wholeSeconds(seconds));
}

bool VoiceMemoRecorder::ensureWorker()
{
    // m_thread is set only after a capture was made, so it also vouches for m_capture.
    if (m_thread)
        return true;
    m_capture = newMemoCapture();
    if (!m_capture)
        return false;
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("Voice memo"));
    QObject *worker = m_capture->object();
    worker->moveToThread(m_thread);
    // The deferred delete is handled as the thread ends, so the capture is destroyed on the thread
    // it worked on.
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    // The capture calls these on its own thread; the recorder answers on the main thread.
    QPointer<VoiceMemoRecorder> self(this);
    const auto onMain = [self](auto call) { onMainThread(self, [self, call] { call(self.data()); }); };
    MemoCaptureInterface::Callbacks callbacks;
    callbacks.started = [onMain](bool ok, bool noInput, const QString &path) {
        // Capturing by value copies the path, as the reference may no longer be valid when the
        // call runs.
        onMain([=](VoiceMemoRecorder *r) { r->onStarted(ok, noInput, path); });
    };
    callbacks.saved = [onMain](const QString &path, bool ok) {
        onMain([=](VoiceMemoRecorder *r) { emit r->fileSaved(path, ok); });
    };
    callbacks.interrupted = [onMain] { onMain([](VoiceMemoRecorder *r) { r->stop(); }); };
    // Posted before the thread runs, this waits in the worker's queue and is handled ahead of any
    // begin() queued later.
    QMetaObject::invokeMethod(worker, [capture = m_capture, callbacks] { capture->setCallbacks(callbacks); },
                              Qt::QueuedConnection);
    m_thread->start();
    return true;
}

void VoiceMemoRecorder::start()
{
    if (m_recording || m_starting)
        return;
    if (!ensureWorker()) {
        setStatus(tr("Couldn't start recording"));
        return;
    }
    m_starting = true;
    m_stopWhenStarted = false;
    // Copies for the worker, which thus reads no member of the recorder. The name carries the time
    // of the request, while m_startedAt is set when the capture answers.
    const QString folder = m_folder;
    const QString base = baseName(m_now());
    QMetaObject::invokeMethod(m_capture->object(), [capture = m_capture, folder, base] { capture->begin(folder, base); },
                              Qt::QueuedConnection);
}

void VoiceMemoRecorder::onStarted(bool ok, bool noInput, const QString &path)
{
    m_starting = false;
    if (!m_capture)
        return; // shut down meanwhile; the worker has closed the file
    if (!ok) {
        setStatus(noInput ? tr("No microphone access") : tr("Couldn't start recording"));
        return;
    }
    m_file = path;
    m_startedAt = m_now();
    m_recording = true;
    m_meter.start();
    m_clock.start();
    emit isRecordingChanged();
    emit elapsedTextChanged();
    // m_starting is already false here, so this stop() takes the normal path and the short
    // recording is saved.
    if (m_stopWhenStarted)
        stop();
}

void VoiceMemoRecorder::stop()
{
    if (m_starting) {
        m_stopWhenStarted = true;
        return;
    }
    if (!m_recording)
        return;
    // Measured in captured samples rather than by the clock, so the time needed to open the
    // microphone doesn't count.
    const double length = double(m_capture->samplesCaptured()) / AacFileWriter::sampleRate;
    // Needed after an interruption too: the capture only reports that, and its file is completed
    // by end().
    QMetaObject::invokeMethod(m_capture->object(), [capture = m_capture] { capture->end(); }, Qt::QueuedConnection);
    m_meter.stop();
    m_clock.stop();
    m_recording = false;
    m_levels = QList<double>(meterBars, 0.0);
    emit isRecordingChanged();
    emit levelsChanged();
    setStatus(savedText(length));
}

void VoiceMemoRecorder::shutDown()
{
    // If a start is pending, this only sets m_stopWhenStarted; the blocking end() below then runs
    // after the queued begin() and closes its file. After an ordinary stop that second end() finds
    // nothing to do.
    stop();
    if (!m_thread)
        return;
    // Waits until the file is complete, including a recording that was just starting.
    QMetaObject::invokeMethod(m_capture->object(), [capture = m_capture] { capture->end(); },
                              Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    // With both pointers cleared, a later start() builds a new worker, and an onStarted() still on
    // its way returns early.
    m_thread = nullptr;
    m_capture = nullptr;
    m_starting = false;
    m_recording = false;
    m_meter.stop();
    m_clock.stop();
}

void VoiceMemoRecorder::sampleLevel()
{
    if (!m_recording || !m_capture)
        return;
    // Covers the samples since the previous tick. If none arrived, the count is 0, the power minus
    // infinity and the new bar 0.
    const auto [sum, count] = m_capture->takeMeter();
    m_levels = pushed(m_levels, levelFor(decibelsOf(sum, count)));
    emit levelsChanged();
}

void VoiceMemoRecorder::setStatus(const QString &status)
{
    m_status = status;
    emit statusChanged();
}

void VoiceMemoRecorder::followBar()
{
    if ((m_recording || m_starting) && !Preferences::shared().activeWidgets().contains(WidgetKind::voiceMemo))
        stop();
}

void VoiceMemoRecorder::showFolder()
{
    if (QDir(m_folder).exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_folder));
}
