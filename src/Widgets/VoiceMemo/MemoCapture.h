#pragma once

#include <QIODevice>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

#include "Widgets/VoiceMemo/AacFileWriter.h"
#include "Widgets/VoiceMemo/MemoCaptureInterface.h"

class QAudioSource;

// The recorder's worker: microphone samples in, AAC file out, lives on a thread of its own.
// The meter sums and the captured length are read from the main thread.
class MemoCapture : public QObject, public MemoCaptureInterface
{
    Q_OBJECT
public:
    explicit MemoCapture(QObject *parent = nullptr);
    ~MemoCapture() override;

    QObject *object() override { return this; }
    void setCallbacks(Callbacks callbacks) override;
    qint64 samplesCaptured() const override { return m_samples.load(); }
    std::pair<double, qint64> takeMeter() override;
    void begin(const QString &folder, const QString &base) override;
    void end() override;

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
