#include "Widgets/Emoji/EmojiModel.h"

#include "Platform/ClipboardWriter.h"
#include "Platform/DesktopApps.h"
#include "Platform/DesktopEntryCatalogue.h"
#include "Platform/IcuText.h"
#include "Widgets/Emoji/EmojiPrefs.h"

EmojiModel::EmojiModel(QObject *parent)
    : QObject(parent)
{
    connect(&EmojiPrefs::shared(), &EmojiPrefs::favoriteEmojiChanged, this, &EmojiModel::emojiChanged);
    connect(&DesktopEntryCatalogue::shared(), &DesktopEntryCatalogue::changed, this, &EmojiModel::paletteChanged);
}

QStringList EmojiModel::emoji() const
{
    return IcuText::graphemes(EmojiPrefs::shared().favoriteEmoji(), shown);
}

void EmojiModel::copy(const QString &text)
{
    ClipboardWriter::shared().setText(text);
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

QString EmojiModel::palettePath(const DesktopEntryCatalogue &catalogue)
{
    for (const char *id : {"org.gnome.Characters.desktop", "org.kde.kcharselect.desktop"}) {
        if (const AppEntry *entry = catalogue.findId(QString::fromLatin1(id)))
            return entry->path;
    }
    return {};
}
