#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

class QJSEngine;
class QQmlEngine;

// The emoji family's favourites, as one text.
class EmojiPrefs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString favoriteEmoji READ favoriteEmoji WRITE setFavoriteEmoji NOTIFY favoriteEmojiChanged)

public:
    explicit EmojiPrefs(UserDefaults &defaults, QObject *parent = nullptr);
    static EmojiPrefs &shared();
    static EmojiPrefs *create(QQmlEngine *, QJSEngine *);

    QString favoriteEmoji() const { return m_favoriteEmoji.get(); }
    void setFavoriteEmoji(const QString &value) { m_favoriteEmoji.set(value); }

signals:
    void favoriteEmojiChanged();

private:
    Setting<QString> m_favoriteEmoji;
};
