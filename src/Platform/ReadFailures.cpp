/*
 * Keeps one flag per category and source and logs only when that flag flips, so a source polled
 * over and over leaves one line per change. failed() and succeeded() do the flipping, answered()
 * picks between them, and the excerpt functions make the reason text.
 */
#include "Platform/ReadFailures.h"

#include <QHash>

namespace ReadFailures {

namespace {

// Sources failing now, by category and source name.
QHash<QString, bool> &failing()
{
    static QHash<QString, bool> sources;
    return sources;
}

QString keyOf(const QLoggingCategory &category, const QString &source)
{
    return QLatin1String(category.categoryName()) + QLatin1Char('/') + source;
}

} // namespace

void failed(const QLoggingCategory &category, const QString &source, const QString &why)
{
    bool &down = failing()[keyOf(category, source)];
    if (down)
        return;
    down = true;
    qCWarning(category).noquote() << source << QLatin1String("failed:") << why;
}

void succeeded(const QLoggingCategory &category, const QString &source)
{
    // Looked up with find(), since [] would add an entry; a source that never failed stays out of
    // the table and logs nothing.
    const auto it = failing().find(keyOf(category, source));
    if (it == failing().end() || !*it)
        return;
    *it = false;
    qCInfo(category).noquote() << source << QLatin1String("reads again");
}

bool answered(const QLoggingCategory &category, const QString &source, bool answered, const QString &why)
{
    if (answered)
        succeeded(category, source);
    else
        failed(category, source, why);
    return answered;
}

QString excerpt(QByteArrayView bytes, qsizetype limit)
{
    // With limit 40, at most 160 bytes are decoded and 41 UTF-16 units kept; the 41st only shows
    // that the text was cut.
    QString text = QString::fromUtf8(bytes.first(std::min(bytes.size(), limit * 4))).left(limit + 1);
    const bool cut = text.size() > limit;
    text.truncate(limit);
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    }
    return QLatin1Char('"') + text + (cut ? QStringLiteral("…\"") : QStringLiteral("\""));
}

QString unreadable(QByteArrayView body)
{
    return QStringLiteral("unreadable answer ") + excerpt(body);
}

} // namespace ReadFailures
