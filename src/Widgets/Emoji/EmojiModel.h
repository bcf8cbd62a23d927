#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class DesktopEntryCatalogue;

// The favourite emoji tile: the first characters of the stored favourites, each copied on a
// click, and the desktop's character map for picking more.
class EmojiModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList emoji READ emoji NOTIFY emojiChanged)
    Q_PROPERTY(QString copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(bool paletteAvailable READ paletteAvailable NOTIFY paletteChanged)

public:
    static constexpr int shown = 9;

    explicit EmojiModel(QObject *parent = nullptr);

    QStringList emoji() const;
    QString copied() const { return m_copied; }
    bool paletteAvailable() const;

    Q_INVOKABLE void copy(const QString &text);
    Q_INVOKABLE void openPalette();

    // The character map's entry among the catalogue's, or empty.
    static QString palettePath(const DesktopEntryCatalogue &catalogue);

signals:
    void emojiChanged();
    void copiedChanged();
    void paletteChanged();

private:
    QString m_copied;
};
