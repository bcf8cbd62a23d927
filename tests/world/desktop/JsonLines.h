#pragma once

#include <QFile>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

// A file that grows by one JSON object a line, each written out at once, so a reader sees every
// record that was made before it looked.
class JsonLines
{
public:
    explicit JsonLines(const QString &path);
    bool isOpen() const { return m_file.isOpen(); }
    void append(const QJsonObject &record);
    // One call a stand-in answered: {"service", "method", "args", "answer"}.
    void appendCall(const QString &service, const QString &method, const QVariantList &arguments,
                    const QVariant &answer = {});

    // D-Bus values as JSON: text, numbers, truth values, object paths (as text), lists and maps
    // of them, variants unwrapped. Anything else is null.
    static QJsonValue toJson(const QVariant &value);

private:
    QFile m_file;
};
