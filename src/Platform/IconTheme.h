#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The desktop's icon theme, looked up by our own code: QIcon's loader reads each file with every
// image plugin until one accepts it, which maps all of them (and their libraries) for one icon.
// Themes ship PNG files (SVG needs a plugin this program does not load), so an icon here is a PNG
// file read as one. Bare X sessions and CI name no theme (or only the hicolor base, which has no
// application or content-type icons); Adwaita, which setup installs, stands in there.
namespace IconTheme {

struct Directory
{
    enum class Type { Fixed, Scalable, Threshold };
    QString path; // relative to the theme's folder
    int size = 0;
    int scale = 1;
    Type type = Type::Threshold;
    int minSize = 0;
    int maxSize = 0;
    int threshold = 2;
};

struct Theme
{
    QStringList inherits;
    QList<Directory> directories;
};

// An index.theme file's inherited themes and icon folders; folders without a size are left out.
Theme parseIndex(const QByteArray &index);
// How far a folder's icons are from `size` pixels: 0 when they fit it.
int sizeDistance(const Directory &directory, int size);

// The folders themes live in: ~/.icons, then icons/ in each XDG data folder.
QStringList baseFolders();
// The theme to use: the desktop's, else Adwaita.
QString themeName();

// The file of the icon `name` at `size` pixels in `theme` (then the themes it inherits, then
// hicolor, then the pixmaps folder beside each icons folder), or an empty string. Within a theme
// a folder of the size wins, else the closest size, before any inherited theme is asked.
QString findIcon(const QString &name, int size, const QString &theme, const QStringList &bases);
// The icon `name` at `size` pixels from the desktop's theme, scaled to fit; null when none.
QImage loadIcon(const QString &name, int size);
// An image file read as the format its name ends with, scaled to fit `size`; null when none.
QImage readImage(const QString &path, int size);

} // namespace IconTheme
