/*
 * Covers the file shelf from its rules up to its tile, and the icons of files. The stored list
 * lives in ShelfPrefs, which the whole process shares; the model and the tile read it from there,
 * and drops, removals and menu choices write back to it. The tests therefore change the list on
 * one side and check it on the other, and start from an emptied or fresh store. The shelf's files
 * need not exist, as only their addresses matter.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "Bar/MenuPopup.h"
#include "Bar/TileMenu.h"
#include "Preferences.h"
#include "Support/QmlSupport.h"
#include "Support/FileIconProvider.h"
#include "Widgets/Shelf/FileShelfModel.h"
#include "Widgets/Shelf/ShelfPrefs.h"
#include "harness/FreshPreferences.h"
#include "harness/ItemTexts.h"

namespace {

QUrl file(const char *path)
{
    return QUrl::fromLocalFile(QString::fromUtf8(path));
}

TEST(FileShelf, DropAddsNewFilesOnlyInDropOrder)
{
    struct Case
    {
        const char *name;
        QList<QUrl> shelf;
        QList<QUrl> dropped;
        // The whole new shelf, or nullopt when the drop brings nothing new. That differs from an
        // empty list, which would mean an emptied shelf.
        std::optional<QList<QUrl>> after;
    };
    const QUrl a = file("/f/a.pdf"), b = file("/f/b.txt"), c = file("/f/c");
    const Case cases[] = {
        {"new files", {a}, {b, c}, QList<QUrl>{a, b, c}},
        {"already on the shelf", {a, b}, {a}, std::nullopt},
        {"one old, one new", {a}, {a, b}, QList<QUrl>{a, b}},
        {"twice in one drop", {}, {b, b, c, b}, QList<QUrl>{b, c}},
        {"web links", {a}, {QUrl(QStringLiteral("https://example.com/x.pdf"))}, std::nullopt},
        {"a folder with a trailing slash", {c}, {QUrl(QStringLiteral("file:///f/c/"))}, std::nullopt},
        {"nothing", {a}, {}, std::nullopt},
    };
    for (const Case &t : cases)
        EXPECT_EQ(FileShelfModel::afterDrop(t.shelf, t.dropped), t.after) << t.name;
}

TEST(FileShelf, ShowsFiveAndCountsTheRest)
{
    FreshPreferences prefs;
    FileShelfModel shelf(ShelfPrefs::shared());
    EXPECT_TRUE(shelf.empty());
    EXPECT_EQ(shelf.overflow(), QString());

    QList<QUrl> eight;
    for (int i = 0; i < 8; ++i)
        eight.append(QUrl::fromLocalFile(QStringLiteral("/f/%1").arg(i)));
    // Five are shown, so the counter is the count minus five: nothing for 5, "+1" for 6, "+3" for
    // 8.
    const struct { qsizetype count; const char *overflow; } cases[] = {{5, ""}, {6, "+1"}, {8, "+3"}};
    for (const auto &t : cases) {
        ShelfPrefs::shared().setShelf(eight.mid(0, t.count));
        EXPECT_EQ(shelf.shown(), eight.mid(0, 5)) << t.count;
        EXPECT_EQ(shelf.overflow(), QString::fromLatin1(t.overflow)) << t.count;
    }

    // A refused drop stores nothing; an accepted one stores the whole list.
    EXPECT_FALSE(shelf.drop({eight[0]}));
    // The loop left eight files on the shelf. Of these two only the new one is added, at the end,
    // which makes nine.
    EXPECT_TRUE(shelf.drop({eight[0], file("/f/new")}));
    EXPECT_EQ(ShelfPrefs::shared().shelf().size(), 9);
    EXPECT_EQ(ShelfPrefs::shared().shelf().last(), file("/f/new"));

    // Removal drops every equal entry and keeps the others' order.
    ShelfPrefs::shared().setShelf({eight[0], eight[1], eight[0], eight[2]});
    shelf.remove(eight[0]);
    EXPECT_EQ(ShelfPrefs::shared().shelf(), (QList<QUrl>{eight[1], eight[2]}));
    shelf.clear();
    EXPECT_TRUE(ShelfPrefs::shared().shelf().isEmpty());
}

TEST(FileShelf, TileShowsPromptIconsCounterAndMenus)
{
    Preferences &prefs = Preferences::shared();
    // The list is shared, so whatever an earlier test left there would hide the prompt.
    ShelfPrefs::shared().setShelf({});
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent c(&engine);
    c.setData("import Tamsel\nFileShelfWidget {}", QUrl(QStringLiteral("qrc:/test/Shelf.qml")));
    // The caller owns what create() returns. Being declared after the engine, the tile is
    // destroyed before it.
    std::unique_ptr<QObject> object(c.create());
    ASSERT_TRUE(object) << c.errorString().toStdString();
    auto *tile = qobject_cast<QQuickItem *>(object.get());

    EXPECT_EQ(itemTexts(tile), (QStringList{QStringLiteral("File Shelf"), QStringLiteral("Drop files here")}));
    auto *menu = tile->findChild<TileMenu *>();
    ASSERT_TRUE(menu);
    // Reads the menu again on each call, because its entries change with the shelf: Clear Shelf is
    // disabled now and enabled once files arrive.
    const auto first = [&] { return menu->items().value(0).toMap(); };
    ASSERT_EQ(menu->items().size(), 1);
    EXPECT_EQ(first().value("text").toString(), QStringLiteral("Clear Shelf"));
    EXPECT_FALSE(first().value("enabled").toBool());

    QList<QUrl> eight;
    for (int i = 0; i < 8; ++i)
        eight.append(QUrl::fromLocalFile(QStringLiteral("/f/%1.txt").arg(i)));
    ShelfPrefs::shared().setShelf(eight);
    // Lets pending events run so that the tile has caught up with the new list before its texts
    // are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(itemTexts(tile), QStringList{QStringLiteral("+3")});
    EXPECT_TRUE(first().value("enabled").toBool());

    // Each icon's menu: open, show, and removal of its own file. A repeater's items are not the
    // tile's QObject children, so they are asked of the repeater.
    QQuickItem *repeater = nullptr;
    // The repeater's class is private to Qt Quick, so it is recognized by its class name and not
    // by a cast.
    for (QQuickItem *item : tile->findChildren<QQuickItem *>())
        if (item->inherits("QQuickRepeater"))
            repeater = item;
    ASSERT_TRUE(repeater);
    QList<TileMenu *> menus;
    for (int i = 0; i < repeater->property("count").toInt(); ++i) {
        QQuickItem *icon = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, icon), Q_ARG(int, i));
        if (icon)
            menus += icon->findChildren<TileMenu *>();
    }
    ASSERT_EQ(menus.size(), 5);
    QStringList texts;
    for (const QVariant &item : menus[1]->items())
        texts << item.toMap().value("text").toString();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Open"), QStringLiteral("Show in Folder"),
                                  QStringLiteral("Remove from Shelf")}));
    // Read before the removal, which may destroy this icon along with its menu.
    const QUrl removed = menus[1]->parent()->property("url").toUrl();
    ASSERT_TRUE(eight.mid(0, 5).contains(removed));
    menus[1]->popup();
    // The popup is shared and acts on the menu opened just before. The 2 is the position of
    // "Remove from Shelf" in the texts checked above.
    MenuPopup::shared().choose(0, 2);
    EXPECT_EQ(ShelfPrefs::shared().shelf().size(), 7);
    EXPECT_FALSE(ShelfPrefs::shared().shelf().contains(removed));

    menu->popup();
    MenuPopup::shared().choose(0, 0);
    EXPECT_TRUE(ShelfPrefs::shared().shelf().isEmpty());
}

TEST(FileIcons, ComeFromTheContentTypeWithAPlainDocumentLast)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
    f.close();
    // "#" would start a fragment, "?" a query, and "%41" would turn into "A" if decoded once too
    // often. The ending is unknown, so the type has to come from the text inside.
    const QString odd = dir.filePath(QStringLiteral("a#b?%41.zzqq"));
    QFile g(odd);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("plain words\n");
    g.close();

    // Icon themes differ in what they contain, so the specific name and the general one are both
    // accepted where two are listed.
    const struct { QString path; QStringList names; } cases[] = {
        {pdf, {QStringLiteral("application-pdf"), QStringLiteral("x-office-document")}},
        {dir.path(), {QStringLiteral("inode-directory"), QStringLiteral("folder")}},
        {odd, {QStringLiteral("text-x-generic")}},
    };
    for (const auto &t : cases) {
        QString name;
        EXPECT_FALSE(FileIconProvider::iconFor(t.path, &name).isNull()) << t.path.toStdString();
        EXPECT_TRUE(t.names.contains(name)) << t.path.toStdString() << " " << name.toStdString();
    }

    // The path survives the image address, "#", "?" and "%" included.
    const QString source = FileIconProvider::source(odd);
    EXPECT_FALSE(source.contains(QLatin1Char('#')));
    FileIconProvider provider;
    QSize size;
    // An image provider is given the address without its scheme and provider name, so the test
    // cuts them off as the engine would.
    const QPixmap pixmap = provider.requestPixmap(source.mid(QStringLiteral("image://fileicon/").size()), &size,
                                                  QSize(34, 34));
    EXPECT_TRUE(size.width() > 16 && size.width() <= 34 && size == pixmap.size());
    const QImage image = pixmap.toImage();
    // A pixmap can have the right size and still be fully transparent, so one visible pixel is
    // looked for.
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = image.pixelColor(x, y).alpha() > 0;
    EXPECT_TRUE(drawn);
}

} // namespace
