#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimeZone>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class MemoCaptureInterface;
class QJSEngine;
class QQmlEngine;
class QThread;

// Records voice memos from the default microphone into "Tamsel Recordings" in the documents
// folder, with a live level meter. Capture and encoding run on a thread of their own; the
// state the tile shows lives here, on the main thread.
class VoiceMemoRecorder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    // The meter, oldest first, always 18 values in 0...1.
    Q_PROPERTY(QVariantList levels READ levelList NOTIFY levelsChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QDateTime startedAt READ startedAt NOTIFY isRecordingChanged)
    // The running time in whole seconds (0:07, 1:02:03), redrawn twice a second while recording.
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedTextChanged)

public:
    using Now = std::function<QDateTime()>;
    static constexpr int meterBars = 18;
    static constexpr int meterIntervalMs = 100;

    static VoiceMemoRecorder &shared();
    static VoiceMemoRecorder *create(QQmlEngine *, QJSEngine *);
    // An empty folder means the standard one, an empty clock the system's. Not
    // default-constructible, so QML takes the shared instance from create().
    explicit VoiceMemoRecorder(const QString &folder, Now now = {}, QObject *parent = nullptr);
    ~VoiceMemoRecorder() override;

    // The documents folder (however it is named in the user's language) + "Tamsel Recordings".
    static QString standardFolder();
    QString folder() const { return m_folder; }

    bool isRecording() const { return m_recording; }
    QList<double> levels() const { return m_levels; }
    QVariantList levelList() const;
    QString status() const { return m_status; }
    QDateTime startedAt() const { return m_startedAt; }
    QString elapsedText() const;
    // The file of the current or last recording.
    QString lastFile() const { return m_file; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    // Opens the folder in the file manager, when it exists.
    Q_INVOKABLE void showFolder();
    // Stops and waits until the file is complete (at quit).
    void shutDown();

    // "Memo 2026-12-15 at 09.30.05", whatever the user's language and clock.
    static QString baseName(const QDateTime &start, const QTimeZone &zone = QTimeZone::systemTimeZone());
    // The n-th choice of file name: n = 1 is the base name, then " (2)", " (3)"...
    static QString fileName(const QString &base, int n);
    // Meter level from an average power in dB full scale: -50 dB and below 0, 0 dB 1.
    static double levelFor(double decibels);
    // The average power of 16-bit samples in dB full scale (-inf for silence or none).
    static double decibelsOf(double sumOfSquares, qint64 count);
    // The meter after one more level: the oldest falls off the front.
    static QList<double> pushed(QList<double> levels, double level);
    // "Saved · 0:05".
    static QString savedText(double seconds);

signals:
    void isRecordingChanged();
    void levelsChanged();
    void statusChanged();
    void elapsedTextChanged();
    // The file is complete (or could not be completed).
    void fileSaved(const QString &path, bool ok);

private:
    // False when the capture library cannot be loaded.
    bool ensureWorker();
    void onStarted(bool ok, bool noInput, const QString &path);
    void sampleLevel();
    void setStatus(const QString &status);
    void followBar();

    QString m_folder;
    Now m_now;
    QThread *m_thread = nullptr;
    MemoCaptureInterface *m_capture = nullptr;
    bool m_recording = false;
    bool m_starting = false;
    bool m_stopWhenStarted = false;
    QList<double> m_levels;
    QString m_status;
    QDateTime m_startedAt;
    QString m_file;
    QTimer m_meter;
    QTimer m_clock;
};
