#pragma once

#include <QIODevice>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

#include "Widgets/Daily/AacFileWriter.h"

class QAudioSource;

// The recorder's worker: microphone samples in, AAC file out, lives on a thread of its own.
// The meter sums and the captured length are read from the main thread.
class MemoCapture : public QObject
{
    Q_OBJECT
public:
    explicit MemoCapture(QObject *parent = nullptr);
    ~MemoCapture() override;

    // Samples captured by the current recording (any thread).
    qint64 samplesCaptured() const { return m_samples.load(); }
    // The sum of squared samples and their count since the last call (any thread).
    std::pair<double, qint64> takeMeter();

    // Starts recording into a new file "<base>.m4a" (or "<base> (2).m4a"...) in `folder`.
    void begin(const QString &folder, const QString &base);
    // Stops and completes the file; nothing when not recording.
    void end();

signals:
    void started(bool ok, bool noInput, const QString &path);
    void saved(const QString &path, bool ok);
    // Capture ended by itself (the microphone went away).
    void interrupted();

private:
    class Sink : public QIODevice
    {
    public:
        explicit Sink(MemoCapture *owner) : m_owner(owner) {}

    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *data, qint64 length) override;

    private:
        MemoCapture *m_owner;
        QByteArray m_odd; // a byte left over from an odd-sized chunk
    };
    void take(const int16_t *samples, qsizetype count);
    void abandon();

    std::unique_ptr<QAudioSource> m_source;
    AacFileWriter m_writer;
    Sink m_sink{this};
    QString m_path;
    std::atomic<qint64> m_samples{0};
    QMutex m_meterLock;
    double m_sumOfSquares = 0;
    qint64 m_meterCount = 0;
};
