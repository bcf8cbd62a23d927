#include "Widgets/Mail/MailCounter.h"

#include <QPointer>

#include <limits>

#include "Platform/DesktopApps.h"
#include "Preferences.h"
#include "Support/Demo.h"
#include "Support/StrictNumber.h"
#include "Widgets/Mail/DesktopMailBridge.h"
#include "Widgets/Mail/MailPrefs.h"

namespace {

// Sample mode answers a steady count, so the tile shows its badge.
class SampleMailBridge : public MailBridge
{
public:
    void unreadCount(Done done) override { done(MailAnswer::counted(QStringLiteral("7"))); }
};

// A decimal integer with an optional sign; nothing for anything else.
std::optional<qint64> parsed(QStringView text)
{
    // A leading plus is a sign too; a second sign is not.
    if (text.startsWith(QLatin1Char('+')) && text.size() > 1 && text[1].isDigit())
        text = text.mid(1);
    return StrictNumber::parseInteger(text);
}

std::unique_ptr<MailBridge> desktopBridge()
{
    DesktopMailBridge::Options options;
    options.choice = [] { return MailPrefs::shared().mailSource(); };
    return std::make_unique<DesktopMailBridge>(std::move(options));
}

} // namespace

void MailBridge::open()
{
    DesktopApps::shared().openDefaultApplication(QStringLiteral("x-scheme-handler/mailto"));
}

MailCounter::MailCounter(Options options, QObject *parent)
    : Service(ServiceKey::mail, options.prefs ? options.prefs : &Preferences::shared(), parent, Starts::byTile)
    , m_bridge(std::move(options.bridge))
{
    if (!m_bridge)
        m_bridge = Demo::isOn() ? std::unique_ptr<MailBridge>(new SampleMailBridge) : desktopBridge();
    setPollInterval(options.interval);
    m_settle.setSingleShot(true);
    m_settle.setInterval(options.settle);
    connect(&m_settle, &QTimer::timeout, this, &MailCounter::refresh);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    // Another store picked: read it at once.
    connect(&MailPrefs::shared(), &MailPrefs::mailSourceChanged, this, [this] {
        if (hasStarted())
            refresh();
    });
}

void MailCounter::openMail()
{
    m_bridge->open();
}

void MailCounter::onStop()
{
    m_settle.stop();
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
}

void MailCounter::watch()
{
    if (!isRunning())
        return;
    QStringList wanted = m_bridge->watchedPaths();
    wanted.sort();
    QStringList watched = m_watcher.files() + m_watcher.directories();
    watched.sort();
    // A file replaced on disk drops out of the watcher; comparing with what it still watches
    // puts it back.
    if (wanted == watched)
        return;
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    if (!wanted.isEmpty())
        m_watcher.addPaths(wanted);
}

void MailCounter::refresh()
{
    QPointer<MailCounter> self(this);
    m_bridge->unreadCount([self](const MailAnswer &answer) {
        if (!self)
            return;
        self->watch();
        const State state = next(self->m_state, answer);
        if (state != self->m_state) {
            self->m_state = state;
            emit self->unreadChanged();
        }
    });
}

std::optional<qint64> MailCounter::applied(std::optional<qint64> current, const std::optional<QString> &answer)
{
    const std::optional<qint64> number = answer ? parsed(*answer) : std::nullopt;
    if (!number)
        return current;
    if (*number < 0)
        return std::nullopt;
    return number;
}

MailCounter::State MailCounter::next(const State &current, const MailAnswer &answer)
{
    using S = State::Status;
    const auto kept = [&current] { return current.status == S::Waiting ? State{S::NoAnswer, {}, {}} : current; };
    switch (answer.status) {
    case MailAnswer::Status::Counted: {
        // A negative answer is the program saying it is closed; no number is no answer.
        const std::optional<qint64> count = parsed(answer.count);
        if (!count)
            return kept();
        if (*count < 0)
            return {S::Closed, {}, answer.program};
        return {S::Counted, count, answer.program};
    }
    case MailAnswer::Status::Closed: return {S::Closed, {}, answer.program};
    case MailAnswer::Status::OpenUncounted: return {S::OpenUncounted, {}, answer.program};
    case MailAnswer::Status::NoMailbox: return {S::NoMailbox, {}, answer.program};
    case MailAnswer::Status::NotInstalled: return {S::NotInstalled, {}, answer.program};
    case MailAnswer::Status::NoAnswer: break;
    }
    return kept();
}

QString MailCounter::summary() const
{
    using S = State::Status;
    // Without a program's name, whole sentences: "The mail program" put into "%1 is closed" would
    // need another case or gender in most languages.
    const QString &program = m_state.program;
    const bool named = !program.isEmpty();
    switch (m_state.status) {
    //: The mail tile while it asks the mail program for its unread count.
    case S::Waiting: return tr("Counting…");
    case S::Counted: break;
    case S::Closed:
        //: %1 is the mail program's name (Evolution, Thunderbird, notmuch).
        return named ? tr("%1 is closed").arg(program) : tr("The mail program is closed");
    case S::OpenUncounted:
        //: %1 is the mail program's name (Evolution, Thunderbird, notmuch).
        return named ? tr("%1 is open").arg(program) : tr("The mail program is open");
    case S::NoMailbox: return tr("No mailbox found");
    case S::NotInstalled:
        //: %1 is the mail program's name (Evolution, Thunderbird, notmuch).
        return named ? tr("%1 is not installed").arg(program) : tr("No mail program is installed");
    case S::NoAnswer: return tr("Can't count mail");
    }
    const qint64 unread = m_state.unread.value_or(0);
    if (unread == 0)
        return tr("Inbox zero");
    // The plural form is chosen by an int; one beyond it with the same last digits picks the
    // same form, and the number itself is shown whole.
    constexpr qint64 lastDigits = 1'000'000'000;
    const int pluralOf = unread <= std::numeric_limits<int>::max() ? int(unread) : int(lastDigits + unread % lastDigits);
    //: %1 is the number of unread messages
    return tr("%1 unread", nullptr, pluralOf).arg(unread);
}

QString MailCounter::detail() const
{
    if (m_state.status == State::Status::OpenUncounted)
        //: Below "Evolution is open": the program runs, but its unread messages can't be counted.
        return tr("Unread messages can't be counted");
    return {};
}

QString MailCounter::badge() const
{
    const std::optional<qint64> unread = m_state.unread;
    if (!unread || *unread < 1)
        return {};
    return *unread > 99 ? QStringLiteral("99+") : QString::number(*unread);
}
