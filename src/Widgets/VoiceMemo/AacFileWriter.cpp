/*
 * Turns 16-bit samples into AAC packets inside an MPEG-4 file through libavcodec and libavformat.
 * open() builds the whole chain in State, write() collects samples and encodes each full frame,
 * and finish() flushes the rest and writes the trailer. All exits go through close(), which copes
 * with a half-built State. An encoding error sets a flag that makes later writes fail until the
 * file is opened anew.
 */
#include "Widgets/VoiceMemo/AacFileWriter.h"

#include <QList>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

// Exists from open() to close(). The stream belongs to the format context and is freed with it;
// the other pointers are released one by one.
struct AacFileWriter::State
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    QList<float> pending; // samples waiting for a whole frame
    // Counts samples, as the codec's time base is 1/44100 s: with frames of 1024 they start at 0,
    // 1024, 2048.
    int64_t nextPts = 0;
    bool headerWritten = false;
    bool failed = false;
};

AacFileWriter::AacFileWriter() = default;

// Frees everything but writes no trailer; only finish() completes the file.
AacFileWriter::~AacFileWriter()
{
    close();
}

bool AacFileWriter::isOpen() const
{
    return m_state && m_state->headerWritten && !m_state->failed;
}

// An earlier file still open is dropped without its trailer. The sample count is reset here and
// not in close(), so it can still be read after finish().
bool AacFileWriter::open(const QString &path)
{
    close();
    // The library's chatter (encoder statistics) has no reader here.
    av_log_set_level(AV_LOG_QUIET);
    m_samples = 0;
    m_state = std::make_unique<State>();
    State &s = *m_state;
    const QByteArray file = path.toUtf8();
    // The "ipod" muxer writes the .m4a flavour of MPEG-4.
    if (avformat_alloc_output_context2(&s.format, nullptr, "ipod", file.constData()) < 0 || !s.format) {
        close();
        return false;
    }
    const AVCodec *encoder = avcodec_find_encoder_by_name("aac");
    if (!encoder) {
        close();
        return false;
    }
    s.codec = avcodec_alloc_context3(encoder);
    s.stream = avformat_new_stream(s.format, nullptr);
    s.frame = av_frame_alloc();
    s.packet = av_packet_alloc();
    if (!s.codec || !s.stream || !s.frame || !s.packet) {
        close();
        return false;
    }
    // Planar float, one plane per channel; with a single channel the samples all lie in data[0],
    // where encode() puts them.
    s.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    s.codec->sample_rate = sampleRate;
    s.codec->bit_rate = bitRate;
    s.codec->profile = FF_PROFILE_AAC_LOW;
    s.codec->time_base = AVRational{1, sampleRate};
    av_channel_layout_default(&s.codec->ch_layout, 1);
    // Such a container keeps the codec's setup in its own header, not in the packets. The flag
    // must be set before the encoder is opened.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER)
        s.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(s.codec, encoder, nullptr) < 0
        || avcodec_parameters_from_context(s.stream->codecpar, s.codec) < 0) {
        close();
        return false;
    }
    // Only a wish: writing the header may settle on another time base, which is why encode()
    // rescales each packet.
    s.stream->time_base = AVRational{1, sampleRate};
    if (avio_open(&s.format->pb, file.constData(), AVIO_FLAG_WRITE) < 0) {
        close();
        return false;
    }
    if (avformat_write_header(s.format, nullptr) < 0) {
        close();
        return false;
    }
    s.headerWritten = true;
    return true;
}

bool AacFileWriter::write(const int16_t *samples, qsizetype count)
{
    if (!isOpen())
        return false;
    m_state->pending.reserve(m_state->pending.size() + count);
    // Maps to the range from -1 up to just below 1: -32768 becomes -1.0 and 16384 becomes 0.5.
    for (qsizetype i = 0; i < count; ++i)
        m_state->pending.append(samples[i] / 32768.0f);
    m_samples += count;
    return encode(false);
}

// Needs an open encoder, which both callers check through isOpen(). With 2500 samples pending and
// frames of 1024, two frames go out and 452 samples wait; a flush sends those too.
bool AacFileWriter::encode(bool flush)
{
    State &s = *m_state;
    const int frameSize = s.codec->frame_size > 0 ? s.codec->frame_size : 1024;
    qsizetype used = 0;
    auto drain = [&s]() {
        for (;;) {
            const int r = avcodec_receive_packet(s.codec, s.packet);
            // EAGAIN means the encoder wants more input, EOF that it is fully flushed; both end
            // the loop normally.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return false;
            av_packet_rescale_ts(s.packet, s.codec->time_base, s.stream->time_base);
            s.packet->stream_index = s.stream->index;
            if (av_interleaved_write_frame(s.format, s.packet) < 0)
                return false;
        }
    };
    // Whole frames; when flushing, the short last one too (the encoder takes a smaller last frame).
    while (s.pending.size() - used >= frameSize || (flush && s.pending.size() > used)) {
        const int n = int(std::min<qsizetype>(frameSize, s.pending.size() - used));
        // The encoder may still hold the previous buffer, so each round lets go of it and
        // allocates a new one. Size, format and layout must be set before the allocation.
        av_frame_unref(s.frame);
        s.frame->nb_samples = n;
        s.frame->format = s.codec->sample_fmt;
        s.frame->sample_rate = sampleRate;
        if (av_channel_layout_copy(&s.frame->ch_layout, &s.codec->ch_layout) < 0
            || av_frame_get_buffer(s.frame, 0) < 0) {
            s.failed = true;
            return false;
        }
        std::copy_n(s.pending.constData() + used, n, reinterpret_cast<float *>(s.frame->data[0]));
        s.frame->pts = s.nextPts;
        s.nextPts += n;
        used += n;
        if (avcodec_send_frame(s.codec, s.frame) < 0 || !drain()) {
            s.failed = true;
            return false;
        }
    }
    // Removed in one go after the loop, so the rest is not moved once per frame.
    s.pending.remove(0, used);
    if (flush) {
        // A null frame marks the end of input and releases packets the encoder held back. It
        // accepts no frames after that.
        if (avcodec_send_frame(s.codec, nullptr) < 0 || !drain()) {
            s.failed = true;
            return false;
        }
    }
    return true;
}

bool AacFileWriter::finish()
{
    if (!isOpen()) {
        close();
        return false;
    }
    bool ok = encode(true);
    // The call stands left of && so that it runs even if encoding failed; the same goes for
    // closing, whose result can reveal a late write error.
    ok = av_write_trailer(m_state->format) == 0 && ok;
    ok = avio_closep(&m_state->format->pb) == 0 && ok;
    close();
    return ok;
}

void AacFileWriter::close()
{
    if (!m_state)
        return;
    State &s = *m_state;
    // Null if the file was not opened, or if finish() has closed it already. It must go first, as
    // freeing the format context does not close it.
    if (s.format && s.format->pb)
        avio_closep(&s.format->pb);
    av_packet_free(&s.packet);
    av_frame_free(&s.frame);
    avcodec_free_context(&s.codec);
    avformat_free_context(s.format);
    m_state.reset();
}
