#pragma once

#include <QByteArrayView>

#include <charconv>
#include <optional>

// Small helpers shared by the readers of /proc and /sys text: the kernel writes plain ASCII
// decimal numbers separated by blanks, one record per line.
namespace ProcText {

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (isBlank(text.front()) || text.front() == '\n' || text.front() == '\r'))
        text = text.sliced(1);
    while (!text.isEmpty() && (isBlank(text.back()) || text.back() == '\n' || text.back() == '\r'))
        text.chop(1);
    return text;
}

// The whole view as an unsigned decimal: digits only, no sign, nothing past 2^64 - 1.
inline std::optional<quint64> toUnsigned(QByteArrayView text)
{
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// The whole view as a finite decimal fraction ("12.34"), in the C locale whatever Qt set.
inline std::optional<double> toDouble(QByteArrayView text)
{
    if (text.isEmpty())
        return std::nullopt;
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !(value == value) || value > 1e300 || value < -1e300)
        return std::nullopt;
    return value;
}

// Walks the lines of a text; the last line needs no line break.
class Lines
{
public:
    explicit Lines(QByteArrayView text) : m_rest(text) {}
    bool next(QByteArrayView &line)
    {
        if (m_done)
            return false;
        const qsizetype at = m_rest.indexOf('\n');
        if (at < 0) {
            line = m_rest;
            m_done = true;
            return !line.isEmpty();
        }
        line = m_rest.first(at);
        m_rest = m_rest.sliced(at + 1);
        return true;
    }

private:
    QByteArrayView m_rest;
    bool m_done = false;
};

inline bool isSpace(char c)
{
    return isBlank(c) || c == '\n' || c == '\r';
}

// Walks the words of a text, separated by blanks and line breaks.
class Words
{
public:
    explicit Words(QByteArrayView line) : m_rest(line) {}
    bool next(QByteArrayView &word)
    {
        while (!m_rest.isEmpty() && isSpace(m_rest.front()))
            m_rest = m_rest.sliced(1);
        if (m_rest.isEmpty())
            return false;
        qsizetype n = 0;
        while (n < m_rest.size() && !isSpace(m_rest[n]))
            ++n;
        word = m_rest.first(n);
        m_rest = m_rest.sliced(n);
        return true;
    }
    QByteArrayView rest() const { return m_rest; }

private:
    QByteArrayView m_rest;
};

// Sums that cannot wrap: a hostile file gives a capped figure, never a small one.
inline quint64 addCapped(quint64 a, quint64 b)
{
    quint64 sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? ~quint64(0) : sum;
}

inline std::optional<quint64> multiplied(quint64 a, quint64 b)
{
    quint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}

} // namespace ProcText
