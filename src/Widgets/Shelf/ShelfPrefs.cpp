/*
 * Ties the stored list under "shelf" to the shelfChanged signal.
 */
#include "Widgets/Shelf/ShelfPrefs.h"

ShelfPrefs::ShelfPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_shelf(this, &ShelfPrefs::shelfChanged, defaults, QStringLiteral("shelf"))
{
}
