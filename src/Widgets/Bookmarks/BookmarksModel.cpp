/*
 * Turns the saved bookmark list into plain maps for QML and carries the editor's changes back to
 * the preferences. The model keeps no list of its own: reads fetch it from the preferences, and
 * add and remove write a changed copy back, whose change signal is passed on so that QML reads the
 * properties again. One address check decides both whether an entry can be added and what a click
 * opens. Sample entries stand in for an empty list in the sample-data mode, but are not saved.
 */
#include "Widgets/Bookmarks/BookmarksModel.h"

#include <QTextBoundaryFinder>

#include "Bookmark.h"
#include "Platform/UrlOpener.h"
#include "Support/AppColors.h"
#include "Support/Demo.h"
#include "Support/TextTrim.h"
#include "Widgets/Bookmarks/BookmarksPrefs.h"

namespace {

// The hues a site's badge takes, by its title.
constexpr const QColor AppColors::*palette[] = {&AppColors::blue,  &AppColors::purple, &AppColors::pink,
                                                &AppColors::orange, &AppColors::green, &AppColors::teal,
                                                &AppColors::indigo};

// The sample-data mode's tile, while the user has no bookmarks of their own.
const QList<Bookmark> &sampleBookmarks()
{
    // Built once, on first use, because each Bookmark draws a random id when constructed; a
    // rebuilt list would give the badges new ids on every read.
    static const QList<Bookmark> list = [] {
        QList<Bookmark> bookmarks;
        for (const auto &[title, url] : {std::pair{"Wikipedia", "https://www.wikipedia.org"},
                                         std::pair{"OpenStreetMap", "https://www.openstreetmap.org"},
                                         std::pair{"Debian", "https://www.debian.org"},
                                         std::pair{"Qt Documentation", "https://doc.qt.io"},
                                         std::pair{"Example", "https://example.com"}}) {
            Bookmark bookmark;
            bookmark.title = QString::fromUtf8(title);
            bookmark.url = QString::fromUtf8(url);
            bookmarks.append(bookmark);
        }
        return bookmarks;
    }();
    return list;
}

} // namespace

BookmarksModel::BookmarksModel(QObject *parent)
    : BookmarksModel(BookmarksPrefs::shared(), parent)
{
}

BookmarksModel::BookmarksModel(BookmarksPrefs &prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
{
    connect(&m_prefs, &BookmarksPrefs::bookmarksChanged, this, &BookmarksModel::changed);
}

std::optional<QUrl> BookmarksModel::url(const QString &text)
{
    QString address = trimSpaceSeparators(text);
    if (!address.contains(QLatin1String("://")))
        address.prepend(QLatin1String("https://"));
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && url.host().isEmpty())
        return std::nullopt;
    return url;
}

QString BookmarksModel::letter(const QString &title)
{
    if (title.isEmpty())
        return QStringLiteral("?");
    // Cuts at a grapheme boundary, so a letter with a combining accent or an emoji of several code
    // points stays whole.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, title);
    const qsizetype end = graphemes.toNextBoundary();
    return title.left(end > 0 ? end : 1).toUpper();
}

int BookmarksModel::colorIndex(const QString &title)
{
    // For "AB" the sum is 65 + 66 = 131, and 131 modulo 7 is 5, which is teal. An empty title
    // gives 0, blue. Reordering the palette changes the colours of existing badges.
    quint64 sum = 0;
    for (const char32_t scalar : title.toUcs4())
        sum += scalar;
    return int(sum % std::size(palette));
}

QColor BookmarksModel::color(const QString &title)
{
    return AppColors::shared().*palette[colorIndex(title)];
}

QVariantList BookmarksModel::badges() const
{
    QVariantList list;
    // The local copy has to live as long as the reference below, which may point to it.
    const QList<Bookmark> stored = m_prefs.bookmarks();
    const QList<Bookmark> &shown = stored.isEmpty() && Demo::isOn() ? sampleBookmarks() : stored;
    for (const Bookmark &b : shown.mid(0, shownCount)) {
        list.append(QVariantMap{
            {QStringLiteral("id"), b.id.toString(QUuid::WithoutBraces)},
            {QStringLiteral("title"), b.title},
            {QStringLiteral("url"), b.url},
            {QStringLiteral("letter"), letter(b.title)},
            {QStringLiteral("color"), color(b.title)},
            {QStringLiteral("help"), tr("%1 — %2").arg(b.title, b.url)},
        });
    }
    return list;
}

QVariantList BookmarksModel::rows() const
{
    // Lists saved entries only, so the samples on the tile do not show up in the editor.
    QVariantList list;
    for (const Bookmark &b : m_prefs.bookmarks()) {
        list.append(QVariantMap{
            {QStringLiteral("id"), b.id.toString(QUuid::WithoutBraces)},
            {QStringLiteral("title"), b.title},
            {QStringLiteral("url"), b.url},
        });
    }
    return list;
}

bool BookmarksModel::empty() const
{
    // The sample-data mode counts as not empty even with nothing saved, because badges() then
    // shows the samples.
    return m_prefs.bookmarks().isEmpty() && !Demo::isOn();
}

bool BookmarksModel::canAdd(const QString &title, const QString &link)
{
    return !trimSpaceSeparators(title).isEmpty() && !link.isEmpty() && url(link).has_value();
}

bool BookmarksModel::add(const QString &title, const QString &link)
{
    if (!canAdd(title, link))
        return false;
    // The new entry gets its own id, so the same title and address can be added twice and removed
    // one by one.
    Bookmark bookmark;
    bookmark.title = trimSpaceSeparators(title);
    bookmark.url = trimSpaceSeparators(link);
    QList<Bookmark> list = m_prefs.bookmarks();
    list.append(bookmark);
    m_prefs.setBookmarks(list);
    return true;
}

void BookmarksModel::remove(const QString &id)
{
    // QUuid also reads the form without braces that badges() and rows() hand out. Text that is no
    // id gives a null one, which matches no entry with a generated id.
    const QUuid uuid(id);
    QList<Bookmark> list = m_prefs.bookmarks();
    list.removeIf([&](const Bookmark &b) { return b.id == uuid; });
    m_prefs.setBookmarks(list);
}

void BookmarksModel::open(const QString &text)
{
    if (const auto address = url(text))
        UrlOpener::shared().open(*address);
}
