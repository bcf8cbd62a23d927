/*
 * Replaces Qt's global message handler for the object's lifetime and keeps the text of messages in
 * one category. The handler is a plain function without an object, so it finds the collector
 * through a single static pointer; only one collector may therefore live at a time.
 */
#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QStringList>

// The lines one logging category writes while this lives (main thread), in order.
//
//     LogLines lines("tamsel.weather");
//     ...
//     EXPECT_EQ(lines.all(), QStringList{"forecast failed: timed out"});
class LogLines
{
public:
    explicit LogLines(const char *category)
        : m_category(category)
    {
        // The pointer is set before the handler is installed, so the first message already finds
        // its collector.
        current() = this;
        m_previous = qInstallMessageHandler(&LogLines::keep);
    }
    ~LogLines()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

    const QStringList &all() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    static LogLines *&current()
    {
        static LogLines *lines = nullptr;
        return lines;
    }
    static void keep(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        // The names are compared by content, not by address. Messages of other categories are
        // dropped, not passed on to the previous handler.
        if (LogLines *lines = current(); lines && context.category && lines->m_category == context.category)
            lines->m_lines.append(message);
    }

    QByteArray m_category;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
