#include "Widgets/Emoji/EmojiPrefs.h"

#include "Support/QmlSupport.h"

EmojiPrefs::EmojiPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_favoriteEmoji(this, &EmojiPrefs::favoriteEmojiChanged, defaults, QStringLiteral("favoriteEmoji"),
                      QString::fromUtf8("😂✨✅🔥🙏💡🚀❤️"))
{
}

EmojiPrefs &EmojiPrefs::shared()
{
    static EmojiPrefs *instance = new EmojiPrefs(UserDefaults::standard());
    return *instance;
}

EmojiPrefs *EmojiPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}
