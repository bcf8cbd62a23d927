#pragma once

#include <QByteArray>
#include <QByteArrayView>

// An HTTP/1.1 answer read from its bytes as they arrive: the status line and headers, then the
// body, whether sent with a length, in chunks or until the connection closes. Only the head and
// a chunk's size line are held back between calls, each to a few kilobytes; the body is handed
// on as it comes.
class HttpReplyDecoder
{
public:
    enum class State {
        head, // the status line and headers are still coming
        body,
        done, // the body is whole
        bad,  // not an HTTP answer, or a body cut short
    };

    // Reads all of `bytes`, appending the body's bytes to `body`. Bytes after a whole answer
    // are ignored.
    void feed(QByteArrayView bytes, QByteArray &body);
    // The connection ended: a body that runs to the close is whole, any other is cut short.
    void close();

    State state() const { return m_state; }
    int status() const { return m_status; }
    // A header's value (the last one of that name, without surrounding blanks); empty if none.
    QByteArray header(QByteArrayView name) const;

private:
    enum class Framing { length, chunked, close };
    enum class Chunk { size, data, dataEnd, trailer };
    bool readHead();
    qsizetype readChunked(QByteArrayView bytes, QByteArray &body);
    // Takes a line ending in LF from the front of `bytes` into m_line; true once it is whole.
    bool takeLine(QByteArrayView bytes, qsizetype &at);

    State m_state = State::head;
    QByteArray m_head; // the head's bytes so far
    QByteArray m_line; // a chunk size or trailer line so far
    int m_status = 0;
    Framing m_framing = Framing::close;
    Chunk m_chunk = Chunk::size;
    qint64 m_left = 0; // bytes left in the body (length) or in the chunk
};
