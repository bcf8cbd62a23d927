#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

// Finding files by name under the home folder: asking the file-name index (plocate) and
// reading its answer, or walking the folder when the index has nothing. A match is a path
// below home, on no hidden path, whose name holds the text in any case.
namespace FileNameMatch {

inline constexpr int maxResults = 10;

// The arguments that ask plocate for `text` under `home`: a case-insensitive extended regular
// expression, with the text and the home folder escaped, after "--".
QStringList indexArguments(const QString &home, const QString &text, const QString &database = {});
// `text` with every character an extended regular expression treats specially escaped.
QString escapeRegex(const QString &text);
// The index's answer (one path per line) reduced to the first `maxResults` matches, in its
// order.
QStringList indexMatches(const QString &output, const QString &home, const QString &text);
bool isMatch(const QString &path, const QString &home, const QString &text);
// Breadth-first through `home`, links not followed and hidden entries skipped, until
// `maxResults` matches, `maxEntries` entries looked at, `budgetMs` or `cancelled`.
QStringList walk(const QString &home, const QString &text, int maxEntries, int budgetMs,
                 const std::atomic<bool> *cancelled = nullptr);

} // namespace FileNameMatch
