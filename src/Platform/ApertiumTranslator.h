#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

#include "Platform/Translator.h"

// Guesses the language of a text: ISO 639 codes ("es", "sco"), the likeliest first; nothing
// when it can't tell.
class LanguageGuesser
{
public:
    virtual ~LanguageGuesser() = default;
    // May be called from any thread.
    virtual QStringList guess(const QByteArray &utf8) = 0;
};

// libexttextcat with the language models Debian installs.
class TextcatGuesser : public LanguageGuesser
{
public:
    TextcatGuesser();
    ~TextcatGuesser() override;
    QStringList guess(const QByteArray &utf8) override;

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
};

// What the engine's installed language pairs offer, and which one to use.
namespace Apertium {

// One translation direction, its languages as ISO 639-2 codes ("spa", "eng").
struct Mode
{
    QString name; // "spa-eng": the argument the engine is started with
    QString source;
    QString target;
    bool operator==(const Mode &) const = default;
};

// The directions among the mode files of a folder listing: "spa-eng.mode" (two- or
// three-letter codes); variants such as "spa-eng_US.mode" and anything else are left out.
QList<Mode> modesFrom(const QStringList &fileNames);

// A language code as the engine's three-letter code: "es" and "spa" give "spa", "zh-Hans"
// gives "zho"; empty when it is not a language code.
QString engineCode(const QString &code);

// The codes of a libexttextcat classification ("[es--utf8][pt-PT-utf8]" gives "es", "pt").
QStringList classification(const QByteArray &result);

struct Choice
{
    enum Kind {
        UseMode,
        Unchanged,          // the text is already in the target language
        NoPairIntoTarget,
        NoPairFromLanguage, // `language` holds the guess
        NotRecognised,
        NoEngine,
    };
    Kind kind = NotRecognised;
    QString mode;
    QString language;
};

// The first guess with a direction into the target; with no guess at all, the only direction
// into the target when there is exactly one.
Choice choose(const QList<Mode> &modes, const QString &target, const QStringList &guesses);

// The localized name of a language code in the user's language.
QString languageName(const QString &code);

} // namespace Apertium

// Translation with Apertium (Debian's "apertium" and its pair packages), offline, on the
// packages' data: the text goes to the engine's standard input and nowhere else.
class ApertiumTranslator : public Translator
{
public:
    struct Paths
    {
        QString executable = QStringLiteral("/usr/bin/apertium");
        QString data = QStringLiteral("/usr/share/apertium"); // the pairs' modes are in its "modes"
    };

    ApertiumTranslator();
    ApertiumTranslator(Paths paths, std::shared_ptr<LanguageGuesser> guesser,
                       std::chrono::milliseconds timeLimit = std::chrono::seconds(30));

    void checkAvailability(QObject *context, std::function<void(bool available)> done) override;
    void translate(const QString &text, const QString &target, QObject *context,
                   std::function<void(const Outcome &)> done) override;

    // The ten languages the panel offers, by identifier, in its order.
    static const QStringList &targets();

private:
    Paths m_paths;
    std::shared_ptr<LanguageGuesser> m_guesser;
    std::chrono::milliseconds m_timeLimit;
};
