// A local chat server's streamed answer, read as it arrives in pieces of any size.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Platform/ChatServerAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the piece size; the same bytes read whole must give the same text.
    const qsizetype step = 1 + data[0] % 16;
    const QByteArray stream = fuzzBytes(data + 1, size - 1);
    const auto whole = ChatServerAnswers::readStream(stream);
    if (whole.consumed < 0 || whole.consumed > stream.size())
        std::abort();

    QByteArray pending;
    QString text;
    bool stopped = false;
    for (qsizetype at = 0; at < stream.size() && !stopped; at += step) {
        pending += stream.mid(at, step);
        const auto part = ChatServerAnswers::readStream(pending);
        if (part.consumed < 0 || part.consumed > pending.size())
            std::abort();
        pending.remove(0, part.consumed);
        text += part.text;
        stopped = part.done || part.error;
    }
    if (!stopped && !whole.done && !whole.error && text != whole.text)
        std::abort();
    ChatServerAnswers::modelIds(stream);
    ChatServerAnswers::completion(stream);
    ChatServerAnswers::errorMessage(stream);
    return 0;
}
