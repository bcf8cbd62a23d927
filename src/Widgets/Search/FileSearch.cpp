/*
 * Searches file names as the user types. run() makes older work stale and restarts a short pause,
 * after which askIndex() queries plocate; with no usable match walkHome() searches the folders off
 * the calling thread. Results reach publish() only if their generation is still current. Queries
 * under two characters clear the list without a search.
 */
#include "Widgets/Search/FileSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QUrl>

#include "Platform/CommandRunner.h"
#include "Platform/UrlOpener.h"
#include "Platform/CommandRunner.h"
#include "Platform/OffThread.h"
#include "Support/TextTrim.h"
#include "Widgets/Search/FileNameMatch.h"

FileSearch::FileSearch(QObject *parent)
    : FileSearch(Options{}, parent)
{
}

FileSearch::FileSearch(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    if (m_options.home.isEmpty())
        m_options.home = QDir::homePath();
    // Drops a trailing slash, so "/home/me/" becomes "/home/me"; path comparisons add their own
    // slash.
    m_options.home = QDir::cleanPath(m_options.home);
    m_pause.setSingleShot(true);
    m_pause.setInterval(m_options.pauseMs);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        // Reads the query when the pause ends. run() restarts the timer on each change, so text
        // and generation belong together.
        askIndex(m_generation, trimSpaceSeparators(m_query));
    });
}

FileSearch::~FileSearch()
{
    // The walk shares ownership of the flag, so it can still read it after this object is gone and
    // stop at its next entry.
    if (m_cancel)
        m_cancel->store(true);
}

void FileSearch::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    // The status depends on the text itself, so it can change even when results and searching
    // state do not.
    emit statusChanged();
    run();
}

void FileSearch::start()
{
    // Unlike setQuery(), this searches again even when the text is unchanged.
    run();
}

void FileSearch::run()
{
    // Whatever is still running belongs to an older text.
    ++m_generation;
    m_pause.stop();
    if (m_cancel)
        m_cancel->store(true);
    m_cancel.reset();

    const QString text = trimSpaceSeparators(m_query);
    if (characterCount(text) < 2) {
        publish({});
        return;
    }
    // The previous results stay in place until new ones arrive, so the list does not empty between
    // keystrokes.
    setSearching(true);
    m_pause.start();
}

void FileSearch::askIndex(int generation, const QString &text)
{
    ++m_indexRuns;
    QPointer<FileSearch> self(this);
    CommandRunner::run(
        m_options.plocate, FileNameMatch::indexArguments(m_options.home, text, m_options.database), this,
        [self, generation, text](CommandRunner::Result output) {
            // An older plocate run is not stopped here; its answer is dropped because the
            // generation has moved on.
            if (!self || generation != self->m_generation)
                return;
            // A run without output counts as an empty answer and so leads to the walk.
            const QStringList found = FileNameMatch::indexMatches(output.value_or(QString()), self->m_options.home, text);
            // plocate exits 1 both for no match and for a missing or unreadable index: the walk
            // decides then, and it also finds files newer than the index.
            if (found.isEmpty())
                self->walkHome(generation, text);
            else
                self->publish(found);
        },
        std::chrono::milliseconds(m_options.toolLimitMs));
}

void FileSearch::walkHome(int generation, const QString &text)
{
    // A new flag for each walk. Resetting a common one could revive a walk that was just
    // cancelled.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_cancel = cancel;
    const Options options = m_options;
    offThread(
        this,
        [cancel, options, text] {
            return FileNameMatch::walk(options.home, text, options.walkEntries, options.walkMs, cancel.get());
        },
        [this, cancel, generation](const QStringList &found) {
            // A cancelled walk returns a partial list, which must not be shown.
            if (!cancel->load() && generation == m_generation)
                publish(found);
        });
}

void FileSearch::publish(const QStringList &paths)
{
    if (paths != m_results) {
        m_results = paths;
        emit resultsChanged();
    }
    setSearching(false);
    emit statusChanged();
}

void FileSearch::setSearching(bool searching)
{
    if (searching == m_searching)
        return;
    m_searching = searching;
    emit searchingChanged();
    emit statusChanged();
}

QVariantList FileSearch::results() const
{
    QVariantList list;
    const QString &home = m_options.home;
    for (const QString &path : m_results) {
        const QFileInfo info(path);
        QString folder = info.path();
        // "/home/me/Docs" is shown as "~/Docs" and the home folder as "~"; "/home/me2" stays as it
        // is.
        if (folder == home || folder.startsWith(home + QLatin1Char('/')))
            folder = QLatin1Char('~') + folder.mid(home.size());
        list.append(QVariantMap{{QStringLiteral("url"), QUrl::fromLocalFile(path)},
                                {QStringLiteral("name"), info.fileName()},
                                {QStringLiteral("folder"), folder}});
    }
    return list;
}

QString FileSearch::status() const
{
    // Existing results hide the status, even while a new search runs.
    if (!m_results.isEmpty())
        return {};
    // The text as typed: one letter and a blank count as two here, though too short to search.
    if (characterCount(m_query) < 2)
        return tr("Type at least 2 letters.");
    if (m_searching)
        return tr("Searching…");
    return tr("No files found.");
}

void FileSearch::openFirst() const
{
    if (!m_results.isEmpty())
        UrlOpener::shared().open(QUrl::fromLocalFile(m_results.first()));
}

qsizetype FileSearch::characterCount(const QString &text)
{
    qsizetype count = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // Counts characters as the user sees them: "e" with a combining accent is one, though it takes
    // two code units. At the end toNextBoundary() returns -1 and the loop stops.
    while (graphemes.toNextBoundary() > 0)
        ++count;
    return count;
}
