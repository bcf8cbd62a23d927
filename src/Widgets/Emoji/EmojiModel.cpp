/*
 * Cuts the stored favourites into the characters a user sees, puts a clicked one on the clipboard,
 * and opens a character map when the catalogue has one. Only the last copied text is held here:
 * emoji() and paletteAvailable() work from the shared prefs and catalogue at each read, and the
 * constructor forwards those objects' change signals so that QML reads again.
 */
#include "Widgets/Emoji/EmojiModel.h"

#include <unicode/brkiter.h>

#include <memory>

#include "Platform/ClipboardWriter.h"
#include "Platform/DesktopApps.h"
#include "Platform/DesktopEntryCatalogue.h"
#include "Support/DateFormats.h"
#include "Widgets/Emoji/EmojiPrefs.h"

EmojiModel::EmojiModel(QObject *parent)
    : QObject(parent)
{
    connect(&EmojiPrefs::shared(), &EmojiPrefs::favoriteEmojiChanged, this, &EmojiModel::emojiChanged);
    connect(&DesktopEntryCatalogue::shared(), &DesktopEntryCatalogue::changed, this, &EmojiModel::paletteChanged);
}

QStringList EmojiModel::emoji() const
{
    return graphemes(EmojiPrefs::shared().favoriteEmoji(), shown);
}

void EmojiModel::copy(const QString &text)
{
    ClipboardWriter::shared().setText(text);
    // The clipboard is written on each click, but the signal is sent only when the text differs
    // from the last one copied.
    if (m_copied != text) {
        m_copied = text;
        emit copiedChanged();
    }
}

bool EmojiModel::paletteAvailable() const
{
    return !palettePath(DesktopEntryCatalogue::shared()).isEmpty();
}

void EmojiModel::openPalette()
{
    const QString path = palettePath(DesktopEntryCatalogue::shared());
    if (!path.isEmpty())
        DesktopApps::shared().launch(path);
}

QStringList EmojiModel::graphemes(const QString &text, int limit)
{
    QStringList out;
    UErrorCode status = U_ZERO_ERROR;
    // Breaks fall between grapheme clusters, so a heart followed by its variation selector, two
    // code points, stays one entry.
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it)
        return out;
    const icu::UnicodeString unicode = DateFormats::toIcu(text);
    it->setText(unicode);
    int32_t start = it->first();
    // Empty text gives DONE at the first next(), so the list stays empty.
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE && out.size() < limit; end = it->next()) {
        // ICU and Qt both count UTF-16 units.
        out.append(text.mid(start, end - start));
        start = end;
    }
    return out;
}

QString EmojiModel::palettePath(const DesktopEntryCatalogue &catalogue)
{
    // The order is the preference: with both installed, the GNOME one is opened.
    for (const char *id : {"org.gnome.Characters.desktop", "org.kde.kcharselect.desktop"}) {
        if (const AppEntry *entry = catalogue.findId(QString::fromLatin1(id)))
            return entry->path;
    }
    return {};
}
