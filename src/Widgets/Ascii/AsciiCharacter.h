#pragma once

#include <QList>
#include <QString>

// One of the 128 ASCII codes with the texts the table shows for it.
struct AsciiCharacter
{
    int code = 0;

    static const QList<AsciiCharacter> &all();

    bool isControl() const { return code < 32 || code == 127; }
    // "NUL", "SP", "DEL" or the character itself.
    QString glyph() const;
    // The control name, or the Unicode name with each space-separated word capitalised.
    QString name() const;
    QString html() const;
    // What a click copies: a control character's decimal code, else the character.
    QString copyText() const;
    QString hex() const;   // "0x41"
    QString octal() const; // "101"
    bool matches(const QString &query) const;

    bool operator==(const AsciiCharacter &) const = default;
};
