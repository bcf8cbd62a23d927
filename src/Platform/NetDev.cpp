/*
 * Adds up the received and sent bytes of a /proc/net/dev text. A line passes when a plausible name
 * stands before its first colon and sixteen numbers follow.
 */
#include "Platform/NetDev.h"

#include "Platform/ProcText.h"

using namespace ProcText;

namespace NetDev {

std::optional<NetCounters> parse(QByteArrayView text)
{
    NetCounters sum;
    bool any = false;
    Lines lines(text);
    QByteArrayView line;
    while (lines.next(line)) {
        // Old kernels write "eth0:123" with no blank after the colon.
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArrayView name = trimmed(line.first(colon));
        if (name.isEmpty() || name.contains(' ') || name.contains('|'))
            continue;
        Words words(line.sliced(colon + 1));
        quint64 values[16];
        int n = 0;
        QByteArrayView word;
        bool numeric = true;
        while (n < 16 && words.next(word)) {
            const auto v = toUnsigned(word);
            if (!v) {
                numeric = false;
                break;
            }
            values[n++] = *v;
        }
        // A non-number or fewer than sixteen values drops the line; words past the sixteenth are
        // not read.
        if (!numeric || n < 16)
            continue;
        // Set before the loopback test, so a text holding only "lo" gives zero totals instead of
        // nothing.
        any = true;
        if (name.startsWith("lo"))
            continue;
        sum.received = addCapped(sum.received, values[0]);
        sum.sent = addCapped(sum.sent, values[8]);
    }
    if (!any)
        return std::nullopt;
    return sum;
}

} // namespace NetDev
