/*
 * Holds a text and a target language, sends them to a translation engine and keeps the answer or
 * the error for the panel. The availability check and the translation both answer through
 * callbacks. Whether translating is possible is derived from availability and text; the last
 * announced value is kept beside it, so its signal comes only on a real change.
 */
#include "Widgets/Translate/TranslatePanelModel.h"

#include <QClipboard>
#include <QGuiApplication>

#include "Platform/ApertiumTranslator.h"
#include "Platform/ClipboardWriter.h"
#include "Platform/Translator.h"

namespace {

// Shared by all models and read in their constructor, so a replacement has to be set before the
// model is made.
std::function<QString()> &clipboardReader()
{
    static std::function<QString()> reader;
    return reader;
}

QString copiedText()
{
    if (clipboardReader())
        return clipboardReader()();
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

} // namespace

TranslatePanelModel::TranslatePanelModel(QObject *parent)
    : TranslatePanelModel(nullptr, parent)
{
}

TranslatePanelModel::TranslatePanelModel(Translator *engine, QObject *parent)
    : QObject(parent)
    , m_translator(engine)
    , m_source(copiedText())
{
    // Until the answer comes the state is Checking and canTranslate() is false, which matches the
    // initial m_couldTranslate even when text was copied.
    translator().checkAvailability(this, [this](bool available) {
        m_availability = available ? Available : Unavailable;
        emit availabilityChanged();
        if (canTranslate() != m_couldTranslate) {
            m_couldTranslate = canTranslate();
            emit canTranslateChanged();
        }
    });
}

void TranslatePanelModel::setClipboardReader(std::function<QString()> reader)
{
    clipboardReader() = std::move(reader);
}

Translator &TranslatePanelModel::translator() const
{
    return m_translator ? *m_translator : Translator::shared();
}

void TranslatePanelModel::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    if (canTranslate() != m_couldTranslate) {
        m_couldTranslate = canTranslate();
        emit canTranslateChanged();
    }
}

void TranslatePanelModel::setTargetIndex(int index)
{
    // Keeps the index valid for target(), whose at() does no range handling of its own.
    if (index < 0 || index >= ApertiumTranslator::targets().size() || index == m_targetIndex)
        return;
    m_targetIndex = index;
    emit targetIndexChanged();
}

QString TranslatePanelModel::target() const
{
    return ApertiumTranslator::targets().at(m_targetIndex);
}

QVariantList TranslatePanelModel::targets() const
{
    QVariantList list;
    for (const QString &id : ApertiumTranslator::targets())
        list.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("name"), Apertium::languageName(id)}});
    return list;
}

bool TranslatePanelModel::canTranslate() const
{
    // Trimming serves the test only; the source keeps its blanks.
    return m_availability == Available && !m_source.trimmed().isEmpty();
}

void TranslatePanelModel::setFailure(const QString &failure)
{
    if (failure == m_failure)
        return;
    m_failure = failure;
    emit failureChanged();
}

void TranslatePanelModel::translate()
{
    if (m_source.trimmed().isEmpty())
        return;
    const quint64 request = ++m_request;
    // The text goes as it is, blanks included.
    translator().translate(m_source, target(), this, [this, request](const Translator::Outcome &outcome) {
        // After two presses m_request is 2, so the answer to request 1 is dropped whenever it
        // arrives, whether it holds a text or an error.
        if (request != m_request)
            return;
        if (outcome.text) {
            if (*outcome.text != m_result) {
                m_result = *outcome.text;
                emit resultChanged();
            }
            // A success clears the old error; a failure leaves the last translation in place.
            setFailure({});
        } else {
            //: %1 is the error message of the translation engine, a whole sentence.
            setFailure(tr("Couldn't translate: %1").arg(outcome.error));
        }
    });
}

void TranslatePanelModel::copyTranslation()
{
    ClipboardWriter::shared().setText(m_result);
}
