/*
 * Checks how bookmarks are turned into addresses, badges and rows, and that the tile and the
 * editor load from QML. The address and badge tests call static functions on plain strings. The
 * others go through BookmarksPrefs::shared(), the one list that BookmarksModel, the tile and the
 * tests all use, so its contents must be reset around them.
 */
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

#include "Preferences.h"
#include "Support/QmlSupport.h"
#include "Widgets/Bookmarks/Bookmark.h"
#include "Widgets/Bookmarks/BookmarksModel.h"
#include "Widgets/Bookmarks/BookmarksPrefs.h"
#include "fakes/FakeUrlOpener.h"
#include "harness/FreshPreferences.h"
#include "harness/ItemTexts.h"

namespace {

TEST(Bookmarks, AddressFormsWithASchemeAndAHost)
{
    const struct { QString text; const char *url; } cases[] = {
        {QStringLiteral("  example.com/a?b=1 \t"), "https://example.com/a?b=1"},
        {QStringLiteral("http://example.com"), "http://example.com"},
        {QStringLiteral("ftp://files.example.org/x"), "ftp://files.example.org/x"},
        {QStringLiteral("see https://x.org"), nullptr},  // holds "://", so no scheme is added
        {QStringLiteral("https://"), nullptr},
        {QStringLiteral("exa mple.com"), nullptr},
        {QStringLiteral("http:///path"), nullptr},
        {QString(), nullptr},
    };
    for (const auto &t : cases) {
        const auto url = BookmarksModel::url(t.text);
        // value_or() lets an empty result fail the comparison with a message instead of being
        // dereferenced.
        if (t.url)
            EXPECT_EQ(url.value_or(QUrl()).toString(), QString::fromLatin1(t.url)) << t.text.toStdString();
        else
            EXPECT_FALSE(url) << t.text.toStdString() << " " << url.value_or(QUrl()).toString().toStdString();
    }
}

TEST(Bookmarks, BadgeLetterAndColourFromTheTitle)
{
    // The colour is the sum of the title's Unicode scalars modulo 7: "Mail" is 77 + 97 + 105 + 108
    // = 387, which gives 2. Case counts for the colour but not for the letter. The emoji title
    // gives 128609 % 7 = 5, where its UTF-16 units would give 6. The letter is the first whole
    // character in upper case, so a combining accent stays with its E and "ß" grows to "SS".
    const struct { QString title; const char *letter; int color; } cases[] = {
        {QStringLiteral("Mail"), "M", 2},   // 387 % 7: pink
        {QStringLiteral("mail"), "M", 6},   // 419 % 7: indigo
        {QString(), "?", 0},                // blue
        {QStringLiteral("ß"), "SS", 223 % 7},
        // Scalars, not UTF-16 units: U+1F600 + "a"
        {QStringLiteral("😀a"), "😀", int((0x1F600 + 97) % 7)},
        {QStringLiteral("e\u0301cole"), "E\u0301", int((101 + 0x301 + 99 + 111 + 108 + 101) % 7)},
    };
    for (const auto &t : cases) {
        EXPECT_EQ(BookmarksModel::letter(t.title), QString::fromUtf8(t.letter)) << t.title.toStdString();
        EXPECT_EQ(BookmarksModel::colorIndex(t.title), t.color) << t.title.toStdString();
    }
    EXPECT_EQ(BookmarksModel::color(QStringLiteral("Mail")), QColor(0xFF2D55));
}

TEST(Bookmarks, AddRemoveAndTheFirstFiveOnTheTile)
{
    // Not used by name; it is here for its lifetime, so that the count of 2 below starts from an
    // empty list.
    FreshPreferences prefs;
    BookmarksModel model(BookmarksPrefs::shared());
    const struct { QString title; QString link; bool adds; } cases[] = {
        {QStringLiteral("  "), QStringLiteral("example.com"), false},
        {QStringLiteral("News"), QString(), false},
        {QStringLiteral("News"), QStringLiteral("https://"), false},
        {QStringLiteral(" News\t"), QStringLiteral("  news.example.org "), true},
        {QStringLiteral("News"), QStringLiteral("news.example.org"), true},  // the same twice stays twice
    };
    for (const auto &t : cases) {
        // canAdd() and add() must agree on each pair, so that what is offered is also accepted.
        EXPECT_EQ(BookmarksModel::canAdd(t.title, t.link), t.adds) << t.title.toStdString();
        EXPECT_EQ(model.add(t.title, t.link), t.adds) << t.title.toStdString();
    }
    ASSERT_EQ(BookmarksPrefs::shared().bookmarks().size(), 2);
    EXPECT_EQ(BookmarksPrefs::shared().bookmarks()[0].title, QStringLiteral("News"));
    EXPECT_EQ(BookmarksPrefs::shared().bookmarks()[0].url, QStringLiteral("news.example.org"));

    for (int i = 0; i < 5; ++i)
        model.add(QStringLiteral("Site %1").arg(i), QStringLiteral("site%1.example").arg(i));
    // The two entries called News plus five sites make seven rows, while the badges stop at five.
    EXPECT_EQ(model.rows().size(), 7);
    ASSERT_EQ(model.badges().size(), 5);
    EXPECT_EQ(model.badges()[0].toMap().value("help").toString(), QStringLiteral("News — news.example.org"));

    // The two News entries have the same title and link, so only the id can name one of them.
    // Removing the second moves "Site 0" up to position 1.
    const QString second = model.rows()[1].toMap().value("id").toString();
    model.remove(second);
    EXPECT_EQ(model.rows().size(), 6);
    EXPECT_EQ(BookmarksPrefs::shared().bookmarks()[1].title, QStringLiteral("Site 0"));

    FakeUrlOpener opener;
    BookmarksModel::open(QStringLiteral(" news.example.org "));
    BookmarksModel::open(QStringLiteral("https://"));
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl(QStringLiteral("https://news.example.org")));
}

TEST(Bookmarks, TilePromptsWhileEmptyAndEditorLoads)
{
    Preferences &prefs = Preferences::shared();
    BookmarksPrefs::shared().setBookmarks({});
    QQmlEngine engine;
    setUpQmlEngine(engine);
    for (const QByteArray type : {"BookmarksWidget", "BookmarksEditor"}) {
        QQmlComponent c(&engine);
        c.setData("import Tamsel\n" + type + " {}", QUrl(QStringLiteral("qrc:/test/") + type + ".qml"));
        std::unique_ptr<QObject> object(c.create());
        ASSERT_TRUE(object) << c.errorString().toStdString();
        if (type == "BookmarksWidget") {
            auto *tile = qobject_cast<QQuickItem *>(object.get());
            EXPECT_EQ(itemTexts(tile), QStringList{QStringLiteral("Add bookmarks")});
            Bookmark mail;
            mail.title = QStringLiteral("Mail");
            mail.url = QStringLiteral("mail.example.com");
            BookmarksPrefs::shared().setBookmarks({mail});
            // Read straight after the change, without waiting: the badge letter and title replace
            // the prompt as soon as the list is set.
            EXPECT_EQ(itemTexts(tile), (QStringList{QStringLiteral("M"), QStringLiteral("Mail")}));
        }
    }
    // The list is shared by the whole process, so the Mail entry must not stay behind for a later
    // test.
    BookmarksPrefs::shared().setBookmarks({});
}

} // namespace
