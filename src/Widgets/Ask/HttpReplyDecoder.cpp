/*
 * Turns the bytes of an HTTP reply, cut at any point by the connection, into a status, headers and
 * plain body bytes. feed() collects the head up to its empty line, readHead() chooses how the body
 * is framed, and what follows is copied, counted down in m_left or passed to readChunked().
 * Progress is kept in members, so a call may stop inside a line or chunk and the next goes on from
 * there. A body without a length becomes done only through close().
 */
#include "Widgets/Ask/HttpReplyDecoder.h"

#include <QList>

#include <charconv>

namespace {

// Heads and chunk lines past these sizes are not from a server worth reading.
constexpr qsizetype kMaxHead = 64 * 1024;
constexpr qsizetype kMaxLine = 4 * 1024;

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.chop(1);
    return text;
}

// The whole text must be a number of zero or more: "1a" in base 16 gives 26, while "12x", "-5" and
// a number too large for the type fail. A failed call may still have changed the value.
template <typename Number>
bool number(QByteArrayView text, Number &value, int base)
{
    if (text.isEmpty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

} // namespace

QByteArray HttpReplyDecoder::header(QByteArrayView name) const
{
    QByteArray value;
    const QList<QByteArray> lines = m_head.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && QByteArrayView(line).first(colon).compare(name, Qt::CaseInsensitive) == 0)
            value = trimmed(QByteArrayView(line).sliced(colon + 1)).toByteArray();
    }
    return value;
}

bool HttpReplyDecoder::readHead()
{
    // "HTTP/1.1 200 OK"
    const qsizetype end = m_head.indexOf('\n');
    const QByteArrayView statusLine = trimmed(QByteArrayView(m_head).first(end));
    // The shortest form is "HTTP/1.1 200", 12 characters: a space at index 8, the status at 9 to
    // 11, and another space if anything follows.
    if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' '
        || (statusLine.size() > 12 && statusLine[12] != ' ')
        || !number(statusLine.sliced(9, 3), m_status, 10) || m_status < 100)
        return false;
    if (m_status < 200)
        return true; // an interim answer; the real one follows
    const QByteArray coding = header("transfer-encoding").toLower();
    const QByteArray length = header("content-length");
    // The order matters: a transfer coding overrides a length, and 204 and 304 end without a body
    // whatever length they name. With none of these, m_framing keeps its initial value, close.
    if (coding.endsWith("chunked")) {
        m_framing = Framing::chunked;
    } else if (!coding.isEmpty()) {
        m_framing = Framing::close;
    } else if (m_status == 204 || m_status == 304) {
        m_framing = Framing::length;
        m_left = 0;
    } else if (!length.isEmpty()) {
        if (!number(QByteArrayView(length), m_left, 10))
            return false;
        m_framing = Framing::length;
    }
    return true;
}

// Moves `at` on even when the line is unfinished; that part stays in m_line for the next call.
bool HttpReplyDecoder::takeLine(QByteArrayView bytes, qsizetype &at)
{
    const qsizetype end = bytes.indexOf('\n', at);
    const qsizetype stop = end < 0 ? bytes.size() : end + 1;
    m_line += bytes.sliced(at, stop - at);
    at = stop;
    return end >= 0;
}

// Returns how many bytes it used. A chunk of 5 goes through size, data and dataEnd back to size; a
// size of 0 leads to trailer, where an empty line ends the body.
qsizetype HttpReplyDecoder::readChunked(QByteArrayView bytes, QByteArray &body)
{
    qsizetype at = 0;
    while (at < bytes.size() && m_state == State::body) {
        switch (m_chunk) {
        case Chunk::data: {
            const qsizetype take = qsizetype(std::min<qint64>(m_left, bytes.size() - at));
            body += bytes.sliced(at, take);
            at += take;
            m_left -= take;
            if (m_left == 0)
                m_chunk = Chunk::dataEnd;
            break;
        }
        case Chunk::size:
        case Chunk::dataEnd:
        case Chunk::trailer: {
            if (!takeLine(bytes, at)) {
                // An unfinished line is measured on each call, so one that never ends can't grow
                // m_line without limit.
                if (m_line.size() > kMaxLine)
                    m_state = State::bad;
                break;
            }
            const QByteArrayView line = trimmed(QByteArrayView(m_line).chopped(1));
            if (m_chunk == Chunk::dataEnd) {
                m_chunk = Chunk::size;
                if (!line.isEmpty())
                    m_state = State::bad;
            } else if (m_chunk == Chunk::trailer) {
                if (line.isEmpty())
                    m_state = State::done;
            } else {
                // What follows a semicolon is dropped: "1a;x=y" is a chunk of 26 bytes.
                const qsizetype extension = line.indexOf(';');
                if (!number(trimmed(extension < 0 ? line : line.first(extension)), m_left, 16))
                    m_state = State::bad;
                else
                    m_chunk = m_left == 0 ? Chunk::trailer : Chunk::data;
            }
            // The line above is a view into m_line, so this has to wait until it has been judged.
            m_line.clear();
            break;
        }
        }
    }
    return at;
}

void HttpReplyDecoder::feed(QByteArrayView bytes, QByteArray &body)
{
    while (!bytes.isEmpty() && (m_state == State::head || m_state == State::body)) {
        if (m_state == State::head) {
            // The head ends at its first empty line; only what belongs to it is taken.
            const qsizetype before = m_head.size();
            m_head += bytes;
            qsizetype end = -1;
            for (qsizetype i = std::max<qsizetype>(before - 3, 0); i < m_head.size() && end < 0; ++i) {
                if (m_head[i] != '\n')
                    continue;
                if (i >= 1 && m_head[i - 1] == '\n')
                    end = i + 1;
                else if (i >= 2 && m_head[i - 1] == '\r' && m_head[i - 2] == '\n')
                    end = i + 1;
            }
            if (end < 0) {
                if (m_head.size() > kMaxHead)
                    m_state = State::bad;
                return;
            }
            // With 20 bytes held before and the end at 50, 30 of the new bytes belong to the head
            // and the rest are left for the body.
            bytes = bytes.sliced(end - before);
            m_head.truncate(end);
            if (!readHead()) {
                m_state = State::bad;
                return;
            }
            if (m_status < 200) {
                m_head.clear();
                continue;
            }
            // An empty body has no byte that would later bring the count to zero, so it is done
            // here.
            m_state = m_framing == Framing::length && m_left == 0 ? State::done : State::body;
            continue;
        }
        switch (m_framing) {
        case Framing::close:
            body += bytes;
            return;
        case Framing::length: {
            const qsizetype take = qsizetype(std::min<qint64>(m_left, bytes.size()));
            body += bytes.first(take);
            m_left -= take;
            if (m_left == 0)
                m_state = State::done;
            return;
        }
        case Framing::chunked:
            bytes = bytes.sliced(readChunked(bytes, body));
            break;
        }
    }
}

// A length of 10 with 7 bytes read leaves m_left at 3 and ends bad, as does a close inside the
// head.
void HttpReplyDecoder::close()
{
    if (m_state == State::body && m_framing == Framing::close)
        m_state = State::done;
    else if (m_state != State::done)
        m_state = State::bad;
}
