/*
 * Records D-Bus calls as text, one compact JSON object per line. appendCall() shapes a call into
 * an object, toJson() turns its arguments and answer into JSON by recursion, and append() writes
 * and flushes the line.
 */
#include "JsonLines.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>

JsonLines::JsonLines(const QString &path) : m_file(path)
{
    // Append mode keeps lines already in the file. If opening fails, append() drops records
    // silently.
    m_file.open(QIODevice::WriteOnly | QIODevice::Append);
}

void JsonLines::append(const QJsonObject &record)
{
    if (!m_file.isOpen())
        return;
    // Compact output has no line breaks and escapes those inside strings, so a record cannot
    // spread over two lines.
    m_file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n');
    // Lets a reader see the record while this process is still running.
    m_file.flush();
}

void JsonLines::appendCall(const QString &service, const QString &method, const QVariantList &arguments,
                           const QVariant &answer)
{
    append({{QStringLiteral("service"), service},
            {QStringLiteral("method"), method},
            {QStringLiteral("args"), toJson(arguments)},
            {QStringLiteral("answer"), toJson(answer)}});
}

QJsonValue JsonLines::toJson(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        // JSON numbers are doubles here: integers beyond 2^53 may lose their last digits.
        return value.toDouble();
    case QMetaType::QStringList:
        return QJsonArray::fromStringList(value.toStringList());
    case QMetaType::QVariantList: {
        QJsonArray list;
        for (const QVariant &item : value.toList())
            list.append(toJson(item));
        return list;
    }
    case QMetaType::QVariantMap: {
        QJsonObject map;
        const QVariantMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            map.insert(it.key(), toJson(it.value()));
        return map;
    }
    default:
        break;
    }
    // The D-Bus types get their ids at run time, so they cannot be case labels above.
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    // Each pass removes one wrapper, so a variant within a variant logs as the plain value.
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return toJson(value.value<QDBusVariant>().variant());
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        // Maps of text to variants (a{sv}) are the only nested values callers send here.
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a{sv}"))
            return toJson(qdbus_cast<QVariantMap>(argument));
    }
    // Invalid and unhandled values become null, which keeps later arguments at their positions.
    return QJsonValue::Null;
}
