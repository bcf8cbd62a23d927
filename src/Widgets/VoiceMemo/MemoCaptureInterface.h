#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <utility>

// The voice memo's capture as the bar sees it. Capture and encoding (Qt Multimedia, FFmpeg) live
// in a library of their own, loaded on the first recording: the bar does not load the eighty-odd
// libraries they need at start. Everything here is inline, so the bar and the library share no
// symbols of their own.
class MemoCaptureInterface
{
public:
    struct Callbacks
    {
        std::function<void(bool ok, bool noInput, const QString &path)> started;
        std::function<void(const QString &path, bool ok)> saved;
        // Capture ended by itself (the microphone went away).
        std::function<void()> interrupted;
    };

    virtual ~MemoCaptureInterface() = default;

    // The worker object: moved to the capture thread, deleted with deleteLater.
    virtual QObject *object() = 0;
    // Called on the capture's thread; set before the first begin().
    virtual void setCallbacks(Callbacks callbacks) = 0;
    // Samples captured by the current recording (any thread).
    virtual qint64 samplesCaptured() const = 0;
    // The sum of squared samples and their count since the last call (any thread).
    virtual std::pair<double, qint64> takeMeter() = 0;
    // Starts recording into a new file "<base>.m4a" (or "<base> (2).m4a"...) in `folder`.
    virtual void begin(const QString &folder, const QString &base) = 0;
    // Stops and completes the file; nothing when not recording.
    virtual void end() = 0;

    // The n-th choice of file name: n = 1 is the base name, then " (2)", " (3)"...
    static QString fileName(const QString &base, int n)
    {
        return n <= 1 ? base + QStringLiteral(".m4a") : QStringLiteral("%1 (%2).m4a").arg(base).arg(n);
    }

    // The library's one exported function.
    using Factory = MemoCaptureInterface *(*)();
    static constexpr const char *factoryName = "tamsel_memo_capture_new";
};
