#pragma once

#include <QByteArrayView>

#include <optional>

// Byte counters summed over every network interface but loopback.
struct NetCounters
{
    quint64 received = 0;
    quint64 sent = 0;

    bool operator==(const NetCounters &) const = default;
};

namespace NetDev {

// /proc/net/dev. Interfaces whose name begins with "lo" are left out; a line that is not an
// interface record is skipped. Nothing when the text holds no interface at all (every network
// namespace has at least its loopback).
std::optional<NetCounters> parse(QByteArrayView text);

} // namespace NetDev
