#include "Widgets/AIUsage/AIUsageService.h"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>

#include "Preferences.h"
#include "Support/AppActions.h"
#include "Support/Demo.h"
#include "Support/NumberFormats.h"
#include "Platform/OffThread.h"
#include "Widgets/AIUsage/AIProviderAPIs.h"
#include "Widgets/AIUsage/LocalAILogs.h"

struct AIUsageService::Refresh
{
    quint64 generation = 0;
    std::optional<Cards> local;
    std::optional<Cards> remote;
};

AIUsageService::Options AIUsageService::defaults()
{
    Options made;
    if (Demo::isOn()) {
        made.local = [](const std::atomic<bool> &) { return sampleCards(QDateTime::currentDateTime()); };
        made.remote = [](QObject *context, std::function<void(Cards)> done) {
            QMetaObject::invokeMethod(context, [done] { done({}); }, Qt::QueuedConnection);
        };
    } else {
        made.local = [folders = LocalAILogs::folders()](const std::atomic<bool> &cancelled) {
            LocalAILogs::Context context;
            context.cancelled = &cancelled;
            Cards cards = LocalAILogs::claudeCode(folders, QDateTime::currentDateTime(), context);
            cards += LocalAILogs::codex(folders, QDateTime::currentDateTime(), context);
            return cards;
        };
        made.remote = [](QObject *context, std::function<void(Cards)> done) {
            AIProviderAPIs::all({}, context, std::move(done));
        };
    }
    return made;
}

AIUsageService::AIUsageService(Options dependencies, QObject *parent)
    : Service(ServiceKey::aiUsage, dependencies.prefs ? dependencies.prefs : &Preferences::shared(), parent, Starts::byTile)
    , m_dependencies(std::move(dependencies))
{
    // One reader at a time, below the interface's priority; overlapping refreshes queue up.
    m_pool.setMaxThreadCount(1);
    m_pool.setThreadPriority(QThread::LowPriority);
    setPollInterval(m_dependencies.interval);
}

AIUsageService::~AIUsageService()
{
    shutDown();
}

AIUsageService *AIUsageService::makeShared()
{
    auto *service = new AIUsageService(defaults(), QCoreApplication::instance());
    // A read in progress must not hold up quitting.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, service, &AIUsageService::shutDown);
    return service;
}

void AIUsageService::onStartCalled(bool first)
{
    if (first)
        refresh();
}

void AIUsageService::tick()
{
    if (isRunning())
        refresh();
}

void AIUsageService::refresh()
{
    if (m_cancelled->load())
        return;
    auto refresh = std::make_shared<Refresh>();
    refresh->generation = ++m_generation;
    if (m_running++ == 0)
        emit isLoadingChanged();

    QPointer<AIUsageService> self(this);
    if (m_dependencies.local) {
        offThread(
            this, [local = m_dependencies.local, cancelled = m_cancelled] { return local(*cancelled); },
            [this, refresh](Cards cards) {
                refresh->local = std::move(cards);
                finish(refresh);
            },
            &m_pool);
    } else {
        refresh->local = Cards();
    }
    if (m_dependencies.remote) {
        m_dependencies.remote(this, [self, refresh](Cards cards) {
            if (!self)
                return;
            refresh->remote = std::move(cards);
            self->finish(refresh);
        });
    } else {
        refresh->remote = Cards();
        QMetaObject::invokeMethod(this, [this, refresh] { finish(refresh); }, Qt::QueuedConnection);
    }
}

void AIUsageService::finish(const std::shared_ptr<Refresh> &refresh)
{
    if (!refresh->local || !refresh->remote)
        return;
    Cards cards = *refresh->local + *refresh->remote;
    // Both halves are in; a refresh completes exactly once.
    refresh->local.reset();
    refresh->remote.reset();
    --m_running;
    if (refresh->generation == m_generation && !m_cancelled->load() && cards != m_cards) {
        m_cards = std::move(cards);
        emit cardsChanged();
    }
    if (m_running == 0)
        emit isLoadingChanged();
}

void AIUsageService::shutDown()
{
    m_cancelled->store(true);
    pollTimer().stop();
    m_pool.clear();
    m_pool.waitForDone();
}

QVariantList AIUsageService::cardList() const
{
    QVariantList list;
    for (const AIUsageCard &card : m_cards) {
        list.append(QVariantMap{
            {QStringLiteral("id"), card.id()},
            {QStringLiteral("provider"), AIProviders::rawValue(card.provider)},
            {QStringLiteral("symbol"), AIProviders::symbol(card.provider)},
            {QStringLiteral("color"), AIProviders::color(card.provider)},
            {QStringLiteral("title"), card.title},
            {QStringLiteral("value"), card.value},
            {QStringLiteral("hasFraction"), card.fraction.has_value()},
            {QStringLiteral("fraction"), card.fraction.value_or(0)},
            {QStringLiteral("detail"), card.detail},
        });
    }
    return list;
}

double AIUsageService::barFill(double fraction)
{
    if (std::isnan(fraction))
        return 0;
    return std::clamp(fraction, 0.0, 1.0);
}

QColor AIUsageService::barColor(double fraction, const QColor &providerColor)
{
    if (fraction > 0.9)
        return QColor(0xFF, 0x3B, 0x30);
    if (fraction > 0.7)
        return QColor(0xFF, 0x95, 0x00);
    return providerColor;
}

void AIUsageService::openSettings()
{
    AppActions::openSettings(QStringLiteral("aiUsage"));
}

AIUsageService::Cards AIUsageService::sampleCards(const QDateTime &now)
{
    const QLocale locale;
    const auto money = [&](double amount) {
        return NumberFormats::currency(amount, QStringLiteral("USD"), 2, locale).value_or(QString());
    };
    LocalAILogs::Context context;
    Cards cards;
    if (const auto claude = LocalAILogs::claudeCard(
            {{now.addSecs(-7000), 48210}, {now.addSecs(-3000), 91544}, {now.addSecs(-420), 44870}},
            now, context)) {
        cards.append(*claude);
    }
    LocalAILogs::CodexWindow hours{42.5, 300, std::nullopt, 5400};
    LocalAILogs::CodexWindow week{18, 10080, std::nullopt, 3 * 86400 + 4 * 3600};
    for (const auto &window : {hours, week}) {
        if (const auto made = LocalAILogs::card(window, now, context))
            cards.append(*made);
    }
    cards.append({AIProvider::openRouter, AIProviderAPIs::title(AIProvider::openRouter), money(2.5), 0.25,
                  //: %1 is an amount of money, such as “$10.00”.
                  QCoreApplication::translate("AIProviderAPIs", "of %1 limit").arg(money(10))});
    cards.append({AIProvider::anthropic, AIProviderAPIs::title(AIProvider::anthropic), money(14.62),
                  std::nullopt, QCoreApplication::translate("AIProviderAPIs", "Spent this month")});
    return cards;
}
