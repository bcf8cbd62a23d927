#include "Widgets/Shelf/ShelfPrefs.h"

#include "Support/QmlSupport.h"

ShelfPrefs::ShelfPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_shelf(this, &ShelfPrefs::shelfChanged, defaults, QStringLiteral("shelf"))
{
}

ShelfPrefs &ShelfPrefs::shared()
{
    static ShelfPrefs *instance = new ShelfPrefs(UserDefaults::standard());
    return *instance;
}

ShelfPrefs *ShelfPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}
