/*
 * Translates text by running the Apertium program, after guessing the source language with
 * libexttextcat. The slow part, listing the installed pairs and classifying the text, runs off the
 * calling thread and yields a choice; the follow-up then reports a result or an error, or starts
 * the engine. The work captures copies of the paths and a shared guesser instead of the translator
 * itself.
 */
#include "Platform/ApertiumTranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>

#include <textcat.h>

#include "Platform/CommandRunner.h"
#include "Platform/OffThread.h"

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ApertiumTranslator", text);
}

// The language guess looks at the start of the text only.
constexpr qsizetype guessedBytes = 4096;

// Cuts twice, since 4096 UTF-16 units can take more than 4096 bytes. For 4096 characters of three
// bytes each, byte 4096 lies inside a character, so the cut moves back to 4095 and keeps 1365
// whole ones.
QByteArray leadingUtf8(const QString &text)
{
    QByteArray bytes = text.left(guessedBytes).toUtf8();
    if (bytes.size() <= guessedBytes)
        return bytes;
    qsizetype end = guessedBytes;
    // Not in the middle of a character.
    while (end > 0 && (uchar(bytes[end]) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

// A missing folder lists no files and so gives no modes, which callers treat like having no pairs
// installed.
QList<Apertium::Mode> installedModes(const QString &data)
{
    return Apertium::modesFrom(QDir(data + QStringLiteral("/modes")).entryList(QDir::Files));
}

// Demands an absolute path: a bare program name is refused even if it could be found through PATH.
bool engineInstalled(const QString &executable)
{
    const QFileInfo info(executable);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

} // namespace

// The mutex guards both other fields. The flag is separate from the pointer so that a failed load
// is remembered and not repeated for each text.
struct TextcatGuesser::Handle
{
    QMutex mutex;
    void *textcat = nullptr;
    bool tried = false;
};

TextcatGuesser::TextcatGuesser()
    : m_handle(std::make_unique<Handle>())
{
}

// Takes no lock, so no guess may be running by now; the shared pointer held by the translation
// work keeps the guesser alive until then.
TextcatGuesser::~TextcatGuesser()
{
    if (m_handle->textcat)
        textcat_Done(m_handle->textcat);
}

QStringList TextcatGuesser::guess(const QByteArray &utf8)
{
    // Held to the end of the function: it covers the first load, and also the reading of the
    // result, which lives in the library's handle and is overwritten by the next classification.
    QMutexLocker lock(&m_handle->mutex);
    if (!m_handle->tried) {
        // Loaded on first use: about 160 language models.
        m_handle->tried = true;
        m_handle->textcat = special_textcat_Init("/usr/share/libexttextcat/fpdb.conf", "/usr/share/libexttextcat/");
        if (m_handle->textcat)
            textcat_SetProperty(m_handle->textcat, TCPROP_UTF8AWARE, TC_TRUE);
    }
    // Without language models or text there are no guesses; a translation can then still go ahead
    // if only one pair leads into the target.
    if (!m_handle->textcat || utf8.isEmpty())
        return {};
    const char *result = textcat_Classify(m_handle->textcat, utf8.constData(), size_t(utf8.size()));
    return result ? Apertium::classification(QByteArray(result)) : QStringList();
}

ApertiumTranslator::ApertiumTranslator()
    : ApertiumTranslator(Paths(), std::make_shared<TextcatGuesser>())
{
}

ApertiumTranslator::ApertiumTranslator(Paths paths, std::shared_ptr<LanguageGuesser> guesser,
                                       std::chrono::milliseconds timeLimit)
    : m_paths(std::move(paths))
    , m_guesser(std::move(guesser))
    , m_timeLimit(timeLimit)
{
}

// Answers whether at least one of the offered targets can be reached from some source language.
// The check reads the disk, so it runs off the calling thread.
void ApertiumTranslator::checkAvailability(QObject *context, std::function<void(bool)> done)
{
    offThread(context, [paths = m_paths] {
        if (!engineInstalled(paths.executable))
            return false;
        const QList<Apertium::Mode> modes = installedModes(paths.data);
        for (const QString &target : targets()) {
            const QString code = Apertium::engineCode(target);
            for (const Apertium::Mode &mode : modes) {
                if (mode.target == code)
                    return true;
            }
        }
        return false;
    }, std::move(done));
}

void ApertiumTranslator::translate(const QString &text, const QString &target, QObject *context,
                                   std::function<void(const Outcome &)> done)
{
    // Copied for the follow-up, which runs later and must not depend on this translator still
    // existing.
    const Paths paths = m_paths;
    const std::chrono::milliseconds timeLimit = m_timeLimit;
    offThread(context, [paths, guesser = m_guesser, text, target] {
        // Tested before the pairs, so a missing program is reported as an engine failure and not
        // as a missing language pair.
        if (!engineInstalled(paths.executable))
            return Apertium::Choice{Apertium::Choice::NoEngine, {}, {}};
        const QList<Apertium::Mode> modes = installedModes(paths.data);
        // The guesser may be null; the choice is then made without any guesses.
        const QStringList guesses = guesser ? guesser->guess(leadingUtf8(text)) : QStringList();
        return Apertium::choose(modes, target, guesses);
    }, [paths, text, target, context = QPointer<QObject>(context), timeLimit, done](Apertium::Choice choice) {
        // Every branch ends in an outcome that carries either the text or a reason, never both.
        // Only UseMode leaves the switch and goes on to run the engine.
        const auto fail = [&](const QString &why) { done(Outcome{std::nullopt, why}); };
        switch (choice.kind) {
        // The text is already in the target language, so it is handed back as it came and no
        // process is started.
        case Apertium::Choice::Unchanged:
            done(Outcome{text, {}});
            return;
        case Apertium::Choice::NoPairIntoTarget:
            //: %1 is a language's name, as in “English”.
            fail(tr("No language pair is installed for this target language: %1.").arg(Apertium::languageName(target)));
            return;
        case Apertium::Choice::NoPairFromLanguage:
            //: %1 and %2 are language names, as in “English → German”.
            fail(tr("No language pair %1 → %2 is installed.")
                     .arg(Apertium::languageName(choice.language), Apertium::languageName(target)));
            return;
        case Apertium::Choice::NotRecognised:
            fail(tr("The language of the text wasn't recognized."));
            return;
        case Apertium::Choice::NoEngine:
            fail(tr("The translation engine failed."));
            return;
        case Apertium::Choice::UseMode:
            break;
        }
        // The data folder is passed only when it differs from the default one. Both paths are
        // cleaned first, so a trailing slash alone does not count as a difference.
        QStringList arguments;
        if (QDir::cleanPath(paths.data) != QDir::cleanPath(Paths().data))
            arguments << QStringLiteral("-d") << paths.data;
        // The mode name comes from the listed files only; the text goes to standard input.
        arguments << QStringLiteral("-u") << QStringLiteral("-f") << QStringLiteral("txt") << choice.mode;
        // The whole text goes to the engine, not just the leading bytes used for the guess. An
        // empty result becomes the same failure message as a missing engine.
        CommandRunner::runWithInput(paths.executable, arguments, text.toUtf8(), context,
                                    [done](CommandRunner::Result result) {
                                        if (result)
                                            done(Outcome{*result, {}});
                                        else
                                            done(Outcome{std::nullopt, tr("The translation engine failed.")});
                                    },
                                    timeLimit);
    });
}
