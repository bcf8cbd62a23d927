/*
 * Finds files by name in two ways that share one result limit. For the index, indexArguments()
 * builds the query and indexMatches() filters the answer through isMatch(). walk() reads the
 * folders itself and applies its own checks to the entries.
 */
#include "Widgets/Search/FileNameMatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QQueue>

namespace FileNameMatch {

QString escapeRegex(const QString &text)
{
    static const QString special = QStringLiteral(".[]{}()\\*+?^$|");
    QString escaped;
    escaped.reserve(text.size() * 2);
    for (const QChar c : text) {
        // "a.b+c" becomes "a\.b\+c", so the text matches literally.
        if (special.contains(c))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QStringList indexArguments(const QString &home, const QString &text, const QString &database)
{
    // More than maxResults are requested, because indexMatches() may still drop some lines.
    QStringList args{QStringLiteral("--ignore-case"), QStringLiteral("--regex"), QStringLiteral("--limit"),
                     QStringLiteral("50")};
    if (!database.isEmpty())
        args << QStringLiteral("--database") << database;
    // Below home, through folders that are not hidden, to a name that holds the text. The
    // text goes after "--", so one starting with "-" is never an option.
    const QString pattern = QLatin1Char('^') + escapeRegex(home) + QStringLiteral("/([^./][^/]*/)*[^/]*")
                            + escapeRegex(text) + QStringLiteral("[^/]*$");
    // For "/home/me" and "cv" this accepts "/home/me/Docs/My CV.pdf" but not "/home/me/.cache/cv".
    // The last name may still start with a dot, as in "/home/me/.cv"; isMatch() removes that.
    args << QStringLiteral("--") << pattern;
    return args;
}

bool isMatch(const QString &path, const QString &home, const QString &text)
{
    // The added slash keeps "/home/me2/a" from counting as below "/home/me".
    if (text.isEmpty() || !path.startsWith(home + QLatin1Char('/')))
        return false;
    const QStringView rest = QStringView(path).mid(home.size() + 1);
    if (rest.isEmpty())
        return false;
    for (const QStringView part : rest.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part.startsWith(QLatin1Char('.')))
            return false;
    }
    const qsizetype slash = rest.lastIndexOf(QLatin1Char('/'));
    // Without a slash lastIndexOf() gives -1, so the name starts at 0 and is the whole rest.
    return rest.mid(slash + 1).contains(text, Qt::CaseInsensitive);
}

QStringList indexMatches(const QString &output, const QString &home, const QString &text)
{
    QStringList found;
    for (const QStringView line : QStringView(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString path = line.toString();
        if (!isMatch(path, home, text) || found.contains(path))
            continue;
        found.append(path);
        if (found.size() == maxResults)
            break;
    }
    return found;
}

QStringList walk(const QString &home, const QString &text, int maxEntries, int budgetMs,
                 const std::atomic<bool> *cancelled)
{
    QStringList found;
    QElapsedTimer clock;
    clock.start();
    QQueue<QString> folders;
    folders.enqueue(home);
    int seen = 0;
    while (!folders.isEmpty()) {
        // Hidden entries are not listed, so hidden folders are never entered.
        const QFileInfoList entries = QDir(folders.dequeue())
                                          .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                                         QDir::Name);
        for (const QFileInfo &entry : entries) {
            // Reaching a limit returns the matches found so far. The checks run between entries,
            // so listing one large folder is not interrupted.
            if (++seen > maxEntries || clock.elapsed() > budgetMs || (cancelled && cancelled->load()))
                return found;
            if (entry.fileName().contains(text, Qt::CaseInsensitive)) {
                found.append(entry.absoluteFilePath());
                if (found.size() == maxResults)
                    return found;
            }
            // A link can match by name but is not entered, which keeps link cycles from repeating
            // folders.
            if (entry.isDir() && !entry.isSymLink())
                folders.enqueue(entry.absoluteFilePath());
        }
    }
    return found;
}

} // namespace FileNameMatch
