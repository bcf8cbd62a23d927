/*
 * Records the default microphone into an AAC file and reports the outcome through signals. begin()
 * reserves a file name, opens the writer and starts the source, which pushes raw bytes into
 * m_sink; the sink regroups them into 16-bit samples for take(), which writes them and adds to the
 * meter and the length. end() stops the source and then finishes the file, while abandon() undoes
 * a start that failed. The meter sums share a lock; the length is atomic and needs none.
 */
#include "Widgets/VoiceMemo/MemoCapture.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QDir>
#include <QFile>
#include <QMediaDevices>


MemoCapture::MemoCapture(QObject *parent)
    : QObject(parent)
{
}

MemoCapture::~MemoCapture()
{
    end();
}

void MemoCapture::setCallbacks(Callbacks callbacks)
{
    // Drops the connections made by an earlier call, so that a new set replaces the old one
    // instead of both being called.
    disconnect(this, nullptr, this, nullptr);
    if (callbacks.started)
        connect(this, &MemoCapture::started, this, callbacks.started);
    if (callbacks.saved)
        connect(this, &MemoCapture::saved, this, callbacks.saved);
    if (callbacks.interrupted)
        connect(this, &MemoCapture::interrupted, this, callbacks.interrupted);
}

extern "C" Q_DECL_EXPORT MemoCaptureInterface *tamsel_memo_capture_new()
{
    return new MemoCapture;
}

std::pair<double, qint64> MemoCapture::takeMeter()
{
    // Reading and clearing under one lock means that no sample is lost or counted twice between
    // two readings.
    QMutexLocker lock(&m_meterLock);
    const std::pair<double, qint64> taken{m_sumOfSquares, m_meterCount};
    m_sumOfSquares = 0;
    m_meterCount = 0;
    return taken;
}

qint64 MemoCapture::Sink::writeData(const char *data, qint64 length)
{
    QByteArray bytes = m_odd + QByteArray::fromRawData(data, length);
    // Clearing the lowest bit rounds down to whole samples. A chunk of 5 bytes gives 2 samples and
    // leaves 1 byte in m_odd; 3 more bytes then make 4, again 2 samples.
    const qsizetype even = bytes.size() & ~qsizetype(1);
    m_odd = bytes.mid(even);
    // Samples are native-endian 16-bit; copied out, so alignment never matters.
    QList<int16_t> samples(even / 2);
    memcpy(samples.data(), bytes.constData(), size_t(even));
    m_owner->take(samples.constData(), samples.size());
    return length;
}

void MemoCapture::take(const int16_t *samples, qsizetype count)
{
    if (count <= 0)
        return;
    m_writer.write(samples, count);
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    {
        // The sum is built before locking, so a meter reading waits for two additions at most, not
        // for the whole loop.
        QMutexLocker lock(&m_meterLock);
        m_sumOfSquares += sum;
        m_meterCount += count;
    }
    m_samples += count;
}

void MemoCapture::begin(const QString &folder, const QString &base)
{
    // Completes a recording that is still running and reports it as saved; does nothing without
    // one.
    end();
    m_samples = 0;
    takeMeter();
    // Desktops have no microphone permission of their own: a listed input is the permission.
    if (QMediaDevices::audioInputs().isEmpty()) {
        emit started(false, true, {});
        return;
    }
    QDir().mkpath(folder);
    // A name taken already (two memos in one second) gets a number, never an overwrite.
    m_path.clear();
    for (int n = 1; n < 1000 && m_path.isEmpty(); ++n) {
        const QString path = folder + QLatin1Char('/') + fileName(base, n);
        QFile reserve(path);
        // NewOnly creates the file or fails if it exists, so checking and reserving the name are
        // one step. A failure with no such file there has another cause, which a higher number
        // would not cure, so the loop gives up.
        if (reserve.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            m_path = path;
        else if (!reserve.exists())
            break;
    }
    if (m_path.isEmpty() || !m_writer.open(m_path)) {
        abandon();
        emit started(false, false, {});
        return;
    }
    QAudioFormat format;
    format.setSampleRate(AacFileWriter::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_source = std::make_unique<QAudioSource>(QMediaDevices::defaultAudioInput(), format);
    connect(m_source.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && m_source && m_source->error() != QAudio::NoError)
            emit interrupted();
    });
    m_sink.open(QIODevice::WriteOnly);
    m_source->start(&m_sink);
    if (m_source->error() != QAudio::NoError || m_source->state() == QAudio::StoppedState) {
        abandon();
        emit started(false, false, {});
        return;
    }
    emit started(true, false, m_path);
}

void MemoCapture::end()
{
    if (!m_source)
        return;
    // Must come before stop(), or the stop asked for here could be reported as an interruption.
    m_source->disconnect(this);
    m_source->stop();
    m_source.reset();
    m_sink.close();
    const bool ok = m_writer.finish();
    const QString path = std::exchange(m_path, QString());
    emit saved(path, ok);
}

void MemoCapture::abandon()
{
    // A file that never got sound is no memo.
    m_source.reset();
    m_sink.close();
    m_writer.finish();
    if (!m_path.isEmpty())
        QFile::remove(m_path);
    m_path.clear();
}
