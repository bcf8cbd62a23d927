#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// Writes 16-bit mono samples at 44.1 kHz into an .m4a file as AAC-LC, with FFmpeg's own
// encoder. Not thread-safe: one thread feeds it from open() to finish().
class AacFileWriter
{
public:
    static constexpr int sampleRate = 44100;
    static constexpr int bitRate = 128000;

    AacFileWriter();
    ~AacFileWriter();
    AacFileWriter(const AacFileWriter &) = delete;
    AacFileWriter &operator=(const AacFileWriter &) = delete;

    // Creates (or truncates) the file and writes its header; false when anything fails.
    bool open(const QString &path);
    bool isOpen() const;
    // Encodes the samples; false once anything has failed.
    bool write(const int16_t *samples, qsizetype count);
    // Encodes what is left and completes the file so players can read it; false on failure.
    bool finish();
    // Samples taken in so far.
    qint64 samplesWritten() const { return m_samples; }

private:
    struct State;
    bool encode(bool flush);
    void close();

    std::unique_ptr<State> m_state;
    qint64 m_samples = 0;
};
