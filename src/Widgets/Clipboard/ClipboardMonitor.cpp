/*
 * Records copied texts by counting changes first and reading later. A clipboard signal raises the
 * change count and starts a single-shot timer; when it fires, check() reads the content, filters
 * it and puts it at the front of the list. Two counters carry the state: while they differ, a
 * change is unread, and markRead() makes them equal. Starting and stopping the service connects
 * and disconnects the signal.
 */
#include "Widgets/Clipboard/ClipboardMonitor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>
#include <QRegularExpression>

#include "Platform/ClipboardWriter.h"
#include "Preferences.h"
#include "Support/Demo.h"
#include "Support/ReadFailures.h"
#include "Support/TextTrim.h"

Q_LOGGING_CATEGORY(lcClipboard, "tamsel.clipboard")

ClipboardMonitor *ClipboardMonitor::makeShared()
{
    // The empty second member leaves it to the gate, asked in check(), whether copies are
    // recorded.
    auto *monitor = new ClipboardMonitor(Source{
        [] { return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard); },
        {},
        &Preferences::shared(),
    });
    if (Demo::isOn()) {
        // Set without itemsChanged, since nothing can be connected to the new object yet.
        monitor->m_items = {QStringLiteral("Meeting moved to 3:30 in room 4B"),
                            QStringLiteral("https://example.com/quarterly-report"),
                            QStringLiteral("+1 (555) 012-3456"),
                            QStringLiteral("Thanks, that works for me!")};
    }
    return monitor;
}

// The base is built first, so source.prefs is read before source is moved into the member.
ClipboardMonitor::ClipboardMonitor(Source source, int checkDelayMs, QObject *parent)
    : Service(ServiceKey::clipboard, source.prefs, parent, Starts::byTile)
    , m_source(std::move(source))
{
    m_check.setSingleShot(true);
    m_check.setInterval(checkDelayMs);
    connect(&m_check, &QTimer::timeout, this, &ClipboardMonitor::check);
}


void ClipboardMonitor::follow(bool on)
{
    if (!on) {
        disconnect(m_following);
        m_following = {};
        m_check.stop();
        // With the timer stopped no check would come to clear an unread change, so it is counted
        // as seen; otherwise isReading() would stay true.
        markRead();
        return;
    }
    // A second connection would count each change twice.
    if (m_following || !QGuiApplication::clipboard())
        return;
    m_following = connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            noteChange();
    });
}

void ClipboardMonitor::clear()
{
    if (m_items.isEmpty())
        return;
    m_items.clear();
    emit itemsChanged();
}

void ClipboardMonitor::copy(const QString &text)
{
    ClipboardWriter::shared().setText(text);
}

void ClipboardMonitor::markRead()
{
    if (!isReading())
        return;
    m_lastChangeCount = m_changeCount;
    emit readingChanged();
}

void ClipboardMonitor::noteChange()
{
    // Taken before the count rises, so readingChanged goes out only on the step from read to
    // unread, not for further copies of a burst.
    const bool wasReading = isReading();
    ++m_changeCount;
    if (!wasReading)
        emit readingChanged();
    // One check per burst: a running wait is not restarted, so copies arriving during it are
    // judged together by their last.
    if (!m_check.isActive())
        m_check.start();
}

void ClipboardMonitor::check()
{
    if (m_changeCount == m_lastChangeCount)
        return;
    if (!(m_source.enabled ? m_source.enabled() : gate().kindOnBar())) {
        // While recording is off the change counts as seen and its content is not asked for.
        markRead();
        m_rereads = 0;
        return;
    }
    const QMimeData *data = m_source.content();
    // An owner that did not answer in time (a busy machine) leaves the change unread, not seen:
    // it is read again a little later, a few times.
    const bool answered = isAnswered(data);
    // With maxRereads at 3 a change gets four reads, one check interval apart; the fourth goes on
    // below even if unanswered. A copy arriving meanwhile does not reset the count.
    if (!answered && m_rereads < maxRereads) {
        ++m_rereads;
        m_check.start();
        return;
    }
    if (answered)
        ReadFailures::succeeded(lcClipboard(), QStringLiteral("clipboard"));
    else
        ReadFailures::failed(lcClipboard(), QStringLiteral("clipboard"),
                             QStringLiteral("its owner did not answer %1 reads").arg(maxRereads + 1));
    // Marked before the filters below, so a secret or an overlong text also counts as seen and is
    // not read again.
    markRead();
    m_rereads = 0;
    // The data can still be null here, after the last unanswered read.
    if (!data || isConcealed(*data) || !data->hasText())
        return;
    const QString text = data->text();
    // The length is in UTF-16 units; a longer text is dropped whole, not cut.
    if (text.size() > maxLength || text.trimmed().isEmpty())
        return;
    m_items = recorded(m_items, text);
    emit itemsChanged();
}

bool ClipboardMonitor::isAnswered(const QMimeData *data)
{
    // No formats at all, or text offered that came back empty: the read gave up waiting.
    return data && !data->formats().isEmpty() && !(data->hasText() && data->text().isEmpty());
}

bool ClipboardMonitor::isConcealed(const QMimeData &data)
{
    if (data.hasFormat(QStringLiteral("org.nspasteboard.ConcealedType")))
        return true;
    // Password managers on KDE mark secrets this way.
    static const QString kdeHint = QStringLiteral("x-kde-passwordManagerHint");
    return data.hasFormat(kdeHint) && data.data(kdeHint).trimmed() == "secret";
}

QStringList ClipboardMonitor::recorded(const QStringList &items, const QString &text)
{
    // Canonically equivalent texts (a precomposed é and e with its accent) are one entry.
    const QString key = text.normalized(QString::NormalizationForm_C);
    // The new text leads and its older equal is skipped, so copying the fifth entry again moves it
    // to the front without lengthening the list. With 20 entries, a text not yet among them pushes
    // out the oldest.
    QStringList out{text};
    for (const QString &item : items) {
        if (out.size() == limit)
            break;
        if (item.normalized(QString::NormalizationForm_C) != key)
            out.append(item);
    }
    return out;
}

QString ClipboardMonitor::displayForm(const QString &text)
{
    // Empty parts are skipped, so "a", two line breaks and "b" become "a b"; a line of spaces is
    // not empty and keeps its spaces.
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|[\n\r\v\f\u0085\u2028\u2029]"));
    return trimBlanks(text.split(lineBreaks, Qt::SkipEmptyParts).join(QLatin1Char(' ')));
}
