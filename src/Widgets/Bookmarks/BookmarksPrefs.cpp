/*
 * Ties the saved list to its settings key and change signal.
 */
#include "Widgets/Bookmarks/BookmarksPrefs.h"

BookmarksPrefs::BookmarksPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_bookmarks(this, &BookmarksPrefs::bookmarksChanged, defaults, QStringLiteral("bookmarks"))
{
}
