#include "Widgets/Bookmarks/BookmarksPrefs.h"

#include "Support/QmlSupport.h"

BookmarksPrefs::BookmarksPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_bookmarks(this, &BookmarksPrefs::bookmarksChanged, defaults, QStringLiteral("bookmarks"))
{
}

BookmarksPrefs &BookmarksPrefs::shared()
{
    static BookmarksPrefs *instance = new BookmarksPrefs(UserDefaults::standard());
    return *instance;
}

BookmarksPrefs *BookmarksPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}
