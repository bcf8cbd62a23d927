#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

// System symbol names ("cloud.sun") as glyphs of the Material Icons font that Debian installs.
class Symbols : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    static Symbols *create(QQmlEngine *, QJSEngine *);

    static constexpr char32_t fallbackCodepoint = 0xE8FD;  // help_outline: visibly a stand-in
    static QString fontPath();

    // Loads the font once; the family name, or empty when the font is missing.
    static QString fontFamily();
    // The glyph of exactly this name, if the table has it.
    static std::optional<char32_t> codepoint(const QString &name);
    // The glyph for a name: exact, then without trailing parts ("cloud.sun.fill" -> "cloud.sun"),
    // then the stand-in glyph.
    static char32_t resolve(const QString &name);
    static QList<QString> names();

    Q_INVOKABLE static QString glyph(const QString &name);
    Q_INVOKABLE static bool has(const QString &name) { return codepoint(name).has_value(); }

private:
    Symbols() = default;
};
