// The emoji tile: what counts as one emoji, what a click copies, and the character map.

#include <gtest/gtest.h>

#include "Platform/DesktopEntryCatalogue.h"
#include "Preferences.h"
#include "Widgets/Emoji/EmojiModel.h"
#include "Widgets/Emoji/EmojiPrefs.h"
#include "fakes/FakeClipboardWriter.h"
#include "harness/TempConfig.h"

namespace {

// Cells are split by what a reader sees as one character, not by code points. The family is four
// people held together by three joiners, the flag is two regional indicators, and the keycap is a
// digit with two marks after it; splitting any of them would show broken pieces. A space gets a
// cell of its own, and empty text gives no cells.
TEST(EmojiTile, OneCellPerUserPerceivedCharacter)
{
    const struct
    {
        const char *what;
        QString text;
        QStringList cells;
    } cases[] = {
        {"flag", QStringLiteral("🇨🇭x"), {QStringLiteral("🇨🇭"), QStringLiteral("x")}},
        {"family", QStringLiteral("👨‍👩‍👧‍👦"), {QStringLiteral("👨‍👩‍👧‍👦")}},
        {"skin tone", QStringLiteral("👍🏽👍"), {QStringLiteral("👍🏽"), QStringLiteral("👍")}},
        {"keycap", QStringLiteral("1️⃣2"), {QStringLiteral("1️⃣"), QStringLiteral("2")}},
        {"heart with VS16", QStringLiteral("❤️"), {QStringLiteral("❤️")}},
        {"combining accent", QStringLiteral("e\u0301a"), {QStringLiteral("e\u0301"), QStringLiteral("a")}},
        {"space", QStringLiteral("😀 😀"), {QStringLiteral("😀"), QStringLiteral(" "), QStringLiteral("😀")}},
        {"empty", QString(), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EmojiModel::graphemes(c.text, EmojiModel::shown), c.cells) << c.what;

    const QString twelve = QStringLiteral("😀😁😂🤣😃😄😅😆😉😊😋😎");
    const QStringList cells = EmojiModel::graphemes(twelve, EmojiModel::shown);
    // The second argument caps the number of cells: twelve emoji go in, the first nine come out
    // and the rest are left off.
    ASSERT_EQ(cells.size(), 9);
    EXPECT_EQ(cells.last(), QStringLiteral("😉"));
}

TEST(EmojiTile, ClickCopiesAndMarksTheCell)
{
    TempConfig config;
    // The model is not handed this fake, yet its copies are read from it below, so it has to exist
    // before the first copy.
    FakeClipboardWriter clipboard;
    EmojiPrefs::shared().setFavoriteEmoji(QStringLiteral("😀❤️"));
    EmojiModel model;
    EXPECT_EQ(model.emoji(), (QStringList{QStringLiteral("😀"), QStringLiteral("❤️")}));

    model.copy(QStringLiteral("❤️"));
    model.copy(QStringLiteral("😀"));
    EXPECT_EQ(clipboard.copied, (QStringList{QStringLiteral("❤️"), QStringLiteral("😀")}));
    // Only the latest copy is marked, though the clipboard received both.
    EXPECT_EQ(model.copied(), QStringLiteral("😀"));

    // The same model follows the changed preference; it need not be built again.
    EmojiPrefs::shared().setFavoriteEmoji(QString());
    EXPECT_TRUE(model.emoji().isEmpty());
}

TEST(EmojiTile, CharacterMapFromTheInstalledEntries)
{
    auto entry = [](const char *id) {
        AppEntry app;
        app.id = QString::fromLatin1(id);
        app.path = QStringLiteral("/usr/share/applications/") + app.id;
        return app;
    };
    DesktopEntryCatalogue catalogue({});
    // With no known application installed the path is empty.
    EXPECT_EQ(EmojiModel::palettePath(catalogue), QString());
    catalogue.setEntries({entry("org.kde.kcharselect.desktop")});
    EXPECT_EQ(EmojiModel::palettePath(catalogue), QStringLiteral("/usr/share/applications/org.kde.kcharselect.desktop"));
    // setEntries replaces the earlier list. The GNOME application wins although it comes second,
    // so the choice follows a fixed preference, not the order of the entries.
    catalogue.setEntries({entry("org.kde.kcharselect.desktop"), entry("org.gnome.Characters.desktop")});
    EXPECT_EQ(EmojiModel::palettePath(catalogue), QStringLiteral("/usr/share/applications/org.gnome.Characters.desktop"));
}

} // namespace
