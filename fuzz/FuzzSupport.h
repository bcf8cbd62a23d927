#pragma once

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as a QByteArray that does not copy them.
inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// Several inputs in one: the bytes split at NUL, at most `count` fields (missing ones empty).
inline QList<QByteArray> fuzzFields(const uint8_t *data, size_t size, int count)
{
    QList<QByteArray> fields = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)).split('\0');
    while (fields.size() < count)
        fields.append(QByteArray());
    return fields.mid(0, count);
}
