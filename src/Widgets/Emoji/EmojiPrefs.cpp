/*
 * Binds the favourites to their stored key, their change signal and a default text.
 */
#include "Widgets/Emoji/EmojiPrefs.h"

EmojiPrefs::EmojiPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_favoriteEmoji(this, &EmojiPrefs::favoriteEmojiChanged, defaults, QStringLiteral("favoriteEmoji"),
                      QString::fromUtf8("😂✨✅🔥🙏💡🚀❤️"))
{
}
