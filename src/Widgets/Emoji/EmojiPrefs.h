/*
 * Keeps the favourite emoji as one unsplit string in a setting object that the getter and setter
 * both go through. Splitting it into characters is left to whoever reads the value.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The emoji family's favourites, as one text.
class EmojiPrefs : public QObject, public SharedSettings<EmojiPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString favoriteEmoji READ favoriteEmoji WRITE setFavoriteEmoji NOTIFY favoriteEmojiChanged)

public:
    explicit EmojiPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QString favoriteEmoji() const { return m_favoriteEmoji.get(); }
    void setFavoriteEmoji(const QString &value) { m_favoriteEmoji.set(value); }

signals:
    void favoriteEmojiChanged();

private:
    Setting<QString> m_favoriteEmoji;
};
