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
    void unreadCount(Done done) override { done(QStringLiteral("7")); }
};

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
    : Service({WidgetKind::mail}, options.prefs ? options.prefs : &Preferences::shared(), parent)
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
        if (m_started)
            refresh();
    });
}

void MailCounter::start()
{
    refresh();
    m_started = true;
    updateRunning();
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
    m_bridge->unreadCount([self](std::optional<QString> answer) {
        if (!self)
            return;
        self->watch();
        const std::optional<qint64> next = applied(self->m_unread, answer);
        if (next != self->m_unread) {
            self->m_unread = next;
            emit self->unreadChanged();
        }
    });
}

std::optional<qint64> MailCounter::applied(std::optional<qint64> current, const std::optional<QString> &answer)
{
    if (!answer)
        return current;
    QStringView text(*answer);
    // A leading plus is a sign too; a second sign is not.
    if (text.startsWith(QLatin1Char('+')) && text.size() > 1 && text[1].isDigit())
        text = text.mid(1);
    const std::optional<qint64> number = StrictNumber::parseInteger(text);
    if (!number)
        return current;
    if (*number < 0)
        return std::nullopt;
    return number;
}

QString MailCounter::summary() const
{
    if (!m_unread)
        return tr("Mail is closed");
    if (*m_unread == 0)
        return tr("Inbox zero");
    const int count = int(std::min<qint64>(*m_unread, std::numeric_limits<int>::max()));
    return tr("%n unread", nullptr, count);
}

QString MailCounter::badge() const
{
    if (!m_unread || *m_unread < 1)
        return {};
    return *m_unread > 99 ? QStringLiteral("99+") : QString::number(*m_unread);
}
