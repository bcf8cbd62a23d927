#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Widgets/AIUsage/AIUsageService.h"
#include "harness/FreshPreferences.h"

using namespace std::chrono_literals;

namespace {

AIUsageCard card(AIProvider provider, const QString &title, const QString &value = QStringLiteral("1"))
{
    return AIUsageCard{provider, title, value, std::nullopt, {}};
}

// Producers the test drives: the local one answers from a list, the remote one when told.
struct Producers
{
    std::atomic<int> localCalls{0};
    QList<AIUsageCard> local;
    QMutex mutex;
    QList<std::function<void(AIUsageService::Cards)>> remote;
    FreshPreferences prefs;

    Producers() { setEnabled(true); }
    void setEnabled(bool on) { prefs->setEnabledWidgets(on ? QList<WidgetKind>{WidgetKind::aiUsage} : QList<WidgetKind>{}); }

    AIUsageService::Options dependencies()
    {
        AIUsageService::Options made;
        made.local = [this](const std::atomic<bool> &) {
            ++localCalls;
            QMutexLocker lock(&mutex);
            return local;
        };
        made.remote = [this](QObject *, std::function<void(AIUsageService::Cards)> done) {
            remote.append(std::move(done));
        };
        made.prefs = &*prefs;
        made.interval = 50ms;
        return made;
    }
    void setLocal(const QList<AIUsageCard> &cards)
    {
        QMutexLocker lock(&mutex);
        local = cards;
    }
};

QStringList ids(const QList<AIUsageCard> &cards)
{
    QStringList list;
    for (const AIUsageCard &c : cards)
        list << c.id() + QLatin1Char('=') + c.value;
    return list;
}

} // namespace

TEST(AIUsageService, StartsOnceAndPublishesLocalCardsFirst)
{
    Producers producers;
    producers.setEnabled(false); // shown outside the bar, as a preview
    producers.setLocal({card(AIProvider::claudeCode, "Claude Code · session"), card(AIProvider::codex, "Codex · 5h")});
    AIUsageService service(producers.dependencies());
    QSignalSpy loading(&service, &AIUsageService::isLoadingChanged);

    for (int i = 0; i < 5; ++i)
        service.start();
    EXPECT_TRUE(service.isLoading());
    ASSERT_EQ(producers.remote.size(), 1);
    // The remote half answers first; nothing is published before both halves are in.
    producers.remote[0]({card(AIProvider::deepSeek, "DeepSeek", "$3.00")});
    EXPECT_TRUE(service.cards().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.isLoading(); }, 5000));
    EXPECT_EQ(ids(service.cards()),
              (QStringList{"claudeCodeClaude Code · session=1", "codexCodex · 5h=1", "deepSeekDeepSeek=$3.00"}));
    EXPECT_EQ(producers.localCalls.load(), 1);
    EXPECT_EQ(loading.count(), 2);

    // The kind is off: no timer and ticks do nothing.
    EXPECT_FALSE(service.isTimerActive());
    service.tick();
    EXPECT_EQ(producers.remote.size(), 1);
    const QVariantList shown = service.cardList();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2].toMap().value("symbol").toString(), QStringLiteral("water.waves"));
    EXPECT_EQ(shown[2].toMap().value("hasFraction").toBool(), false);
}

TEST(AIUsageService, TimerRefreshesOnlyWhileTheTileIsOnTheBar)
{
    Producers producers;
    AIUsageService service(producers.dependencies());
    service.start();
    EXPECT_TRUE(service.isTimerActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return producers.remote.size() >= 2; }, 5000));

    producers.setEnabled(false);
    EXPECT_FALSE(service.isTimerActive());
    const qsizetype asked = producers.remote.size();
    QTest::qWait(200);
    EXPECT_EQ(producers.remote.size(), asked);

    producers.setEnabled(true);
    EXPECT_TRUE(service.isTimerActive());
}

TEST(AIUsageService, NewestRefreshWinsAndAnEmptyResultReplacesTheList)
{
    Producers producers;
    producers.setEnabled(false);
    producers.setLocal({card(AIProvider::codex, "Codex · 5h", "10%")});
    AIUsageService service(producers.dependencies());
    service.start();
    producers.remote[0]({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.isLoading(); }, 5000));
    EXPECT_EQ(ids(service.cards()), QStringList{"codexCodex · 5h=10%"});

    // Two refreshes overlap and end in reverse order: the older one's late result is dropped,
    // and loading lasts until both are done.
    producers.setLocal({});
    service.refresh();
    service.refresh();
    ASSERT_EQ(producers.remote.size(), 3);
    producers.remote[2]({});
    QTest::qWait(100);
    EXPECT_TRUE(service.isLoading());
    EXPECT_TRUE(QTest::qWaitFor([&] { return service.cards().isEmpty(); }, 5000));
    producers.remote[1]({card(AIProvider::openRouter, "OpenRouter", "$9.00")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.isLoading(); }, 5000));
    EXPECT_TRUE(service.cards().isEmpty());
}

TEST(AIUsageService, ShuttingDownDuringAReadNeitherHangsNorPublishes)
{
    std::atomic<bool> reading{false};
    AIUsageService::Options dependencies;
    dependencies.local = [&](const std::atomic<bool> &cancelled) {
        reading = true;
        while (!cancelled.load())
            std::this_thread::sleep_for(1ms);
        return AIUsageService::Cards{card(AIProvider::claudeCode, "Claude Code")};
    };
    dependencies.remote = [](QObject *, std::function<void(AIUsageService::Cards)> done) { done({}); };
    auto service = std::make_unique<AIUsageService>(dependencies);
    service->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reading.load(); }, 5000));
    QElapsedTimer clock;
    clock.start();
    service->shutDown();
    EXPECT_LT(clock.elapsed(), 2000);
    QTest::qWait(50);
    EXPECT_TRUE(service->cards().isEmpty());
    service.reset();
}

TEST(AIUsageRow, BarColourAndFill)
{
    const QColor provider(0x58, 0x56, 0xD6);
    const QColor red(0xFF, 0x3B, 0x30);
    const QColor orange(0xFF, 0x95, 0x00);
    struct Case
    {
        double fraction;
        double fill;
        QColor color;
    };
    const Case cases[] = {
        {1.35, 1, red}, {0.95, 0.95, red}, {0.9, 0.9, orange}, {0.8, 0.8, orange},
        {0.7, 0.7, provider}, {0.25, 0.25, provider}, {-0.1, 0, provider},
        {std::nan(""), 0, provider}, {INFINITY, 1, red},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(AIUsageService::barFill(c.fraction), c.fill) << c.fraction;
        EXPECT_EQ(AIUsageService::barColor(c.fraction, provider), c.color) << c.fraction;
    }
}
