// A local chat server's streamed answer, read as it arrives in pieces cut where the fuzzer says,
// with room for a limited answer; and the same bytes read as the HTTP answer that carries it.
#include <algorithm>
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Ask/ChatServerAnswers.h"
#include "Widgets/Ask/HttpReplyDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte says how many piece sizes follow (they repeat), the second how much text
    // there is room for (255: no limit); the rest is the stream. Read whole or in pieces, the
    // same bytes must give the same text.
    const size_t cuts = std::min<size_t>(data[0] % 16, size - 2);
    const qsizetype room = data[1] == 255 ? std::numeric_limits<qsizetype>::max() : qsizetype(data[1]);
    QList<qsizetype> steps;
    for (size_t i = 0; i < cuts; ++i)
        steps.append(1 + data[2 + i]);
    if (steps.isEmpty())
        steps.append(1);
    const QByteArray stream = fuzzBytes(data + 2 + cuts, size - 2 - cuts);
    const auto whole = ChatServerAnswers::readStream(stream, room);
    if (whole.consumed < 0 || whole.consumed > stream.size() || whole.text.size() > room)
        std::abort();

    QByteArray pending;
    QString text;
    bool stopped = false;
    qsizetype at = 0;
    for (qsizetype piece = 0; at < stream.size() && !stopped; ++piece) {
        const qsizetype step = steps[piece % steps.size()];
        pending += stream.mid(at, step);
        at += step;
        const auto part = ChatServerAnswers::readStream(pending, room - text.size());
        if (part.consumed < 0 || part.consumed > pending.size())
            std::abort();
        pending.remove(0, part.consumed);
        text += part.text;
        if (text.size() > room)
            std::abort();
        stopped = part.done || part.error || part.full;
    }
    if (!stopped && !whole.done && !whole.error && !whole.full && text != whole.text)
        std::abort();
    if (whole.full && stopped && text != whole.text)
        std::abort();
    ChatServerAnswers::modelIds(stream);
    ChatServerAnswers::completion(stream);
    ChatServerAnswers::errorMessage(stream);

    // The same bytes as an HTTP answer, read whole and in the same pieces: the same status, body
    // and end.
    HttpReplyDecoder once;
    QByteArray onceBody;
    once.feed(stream, onceBody);
    once.close();
    HttpReplyDecoder cut;
    QByteArray cutBody;
    at = 0;
    for (qsizetype piece = 0; at < stream.size(); ++piece) {
        const qsizetype step = std::min(steps[piece % steps.size()], stream.size() - at);
        cut.feed(QByteArrayView(stream).sliced(at, step), cutBody);
        at += step;
    }
    cut.close();
    if (once.state() != cut.state() || once.status() != cut.status() || onceBody != cutBody
        || onceBody.size() > stream.size())
        std::abort();
    return 0;
}
