#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Support/Service.h"
#include "harness/Eventually.h"
#include "harness/FreshPreferences.h"

namespace {

// A service with nothing of its own: counts what the base asks of it.
class Probe : public Service, public SharedInstance<Probe>
{
public:
    struct Options
    {
        Preferences *prefs = nullptr;
        std::chrono::milliseconds interval{0};
        FirstPoll first = FirstPoll::onFirstTick;
        bool extra = true; // a condition of the service's own
        Starts starts = Starts::withGate;
    };
    explicit Probe(Options options)
        : Service(ServiceKey::systemStats, options.prefs, nullptr, options.starts), m_extra(options.extra)
    {
        setPollInterval(options.interval, options.first);
        updateRunning();
    }
    void setExtra(bool extra)
    {
        m_extra = extra;
        updateRunning();
    }

    int starts = 0;
    int stops = 0;
    int polls = 0;
    QList<bool> startCalls; // whether each was the first

protected:
    bool needed() const override { return m_extra && Service::needed(); }
    void onStart() override { ++starts; }
    void onStop() override { ++stops; }
    void poll() override { ++polls; }
    void onStartCalled(bool first) override { startCalls.append(first); }

private:
    bool m_extra;
};

TEST(Service, RunsOnlyWhileOneOfItsKindsIsOnTheBarOrAPanelHoldsIt)
{
    FreshPreferences prefs;
    prefs->setEnabledWidgets({WidgetKind::weather});
    Probe probe({&*prefs, std::chrono::milliseconds(10)});
    QSignalSpy changes(&probe, &Service::runningChanged);

    EXPECT_FALSE(probe.isRunning());
    EXPECT_FALSE(probe.pollTimer().isActive());
    EXPECT_EQ(probe.starts, 0);

    prefs->setEnabledWidgets({WidgetKind::weather, WidgetKind::system});
    EXPECT_TRUE(probe.isRunning());
    EXPECT_TRUE(probe.pollTimer().isActive());
    EXPECT_EQ(probe.polls, 0) << "the first poll waits for the first tick unless asked";
    EXPECT_TRUE(eventually([&] { return probe.polls >= 2; }));

    // The second kind arriving starts nothing again.
    prefs->setEnabledWidgets({WidgetKind::system, WidgetKind::cpuChart});
    EXPECT_EQ(probe.starts, 1);

    // A panel open when the last kind leaves keeps it running until the panel closes.
    probe.holdOpen();
    prefs->setEnabledWidgets({});
    EXPECT_TRUE(probe.isRunning());
    probe.releaseHold();
    EXPECT_FALSE(probe.isRunning());
    EXPECT_FALSE(probe.pollTimer().isActive());
    EXPECT_EQ(probe.stops, 1);
    // A release without a hold does not take the next hold's place.
    probe.releaseHold();
    probe.holdOpen();
    EXPECT_TRUE(probe.isRunning());
    probe.releaseHold();
    EXPECT_EQ(changes.count(), 4);
}

// Where on the wall clock's second the poll timer fires next, in milliseconds after the second.
int nextPollIntoSecond(Probe &probe)
{
    const qint64 at = QDateTime::currentMSecsSinceEpoch() + probe.pollTimer().remainingTime();
    return int(at % 1000);
}

TEST(Service, WholeSecondPollsTickJustAfterTheWallClockSecond)
{
    FreshPreferences prefs;
    prefs->setEnabledWidgets({WidgetKind::cpuChart});
    Probe probe({&*prefs, std::chrono::milliseconds(1000)});
    ASSERT_TRUE(probe.pollTimer().isActive());
    EXPECT_LT(nextPollIntoSecond(probe), 60) << "the first poll lands on a second boundary";
    ASSERT_TRUE(eventually([&] { return probe.polls == 1; }));
    EXPECT_TRUE(probe.pollTimer().isActive());
    EXPECT_LT(nextPollIntoSecond(probe), 60) << "and so do the ones after it";

    // Other intervals keep their own phase.
    Probe quick({&*prefs, std::chrono::milliseconds(250)});
    EXPECT_EQ(quick.pollTimer().interval(), 250);
    EXPECT_EQ(quick.pollTimer().timerType(), Qt::CoarseTimer);
}

TEST(Service, OwnConditionsAndFirstPoll)
{
    FreshPreferences prefs;
    prefs->setEnabledWidgets({WidgetKind::cpuChart});
    Probe probe({&*prefs, std::chrono::milliseconds(0), Service::FirstPoll::onStart, false});
    EXPECT_FALSE(probe.isRunning()) << "its own condition keeps it idle with the kind on the bar";
    probe.setExtra(true);
    EXPECT_TRUE(probe.isRunning());
    EXPECT_EQ(probe.polls, 1);
    EXPECT_FALSE(probe.pollTimer().isActive()) << "no interval: polled on start only";
    probe.setExtra(false);
    probe.setExtra(true);
    EXPECT_EQ(probe.polls, 2);
}

// A service its tile starts waits for the tile even with its kind on the bar, then follows the
// gate like any other.
TEST(Service, StartedByItsTileRunsFromTheFirstStartOn)
{
    FreshPreferences prefs;
    prefs->setEnabledWidgets({WidgetKind::system});
    Probe probe({&*prefs, std::chrono::milliseconds(0), Service::FirstPoll::onFirstTick, true, Service::Starts::byTile});
    EXPECT_FALSE(probe.isRunning());
    EXPECT_FALSE(probe.hasStarted());
    probe.start();
    EXPECT_TRUE(probe.isRunning());
    probe.start();
    EXPECT_EQ(probe.starts, 1);
    EXPECT_EQ(probe.startCalls, (QList<bool>{true, false}));
    prefs->setEnabledWidgets({WidgetKind::clock});
    EXPECT_FALSE(probe.isRunning());
    prefs->setEnabledWidgets({WidgetKind::ramChart});
    EXPECT_TRUE(probe.isRunning()) << "started once, it comes back with its kinds";
}

TEST(Service, SharedInstanceIsReplaceableAndRestoredWhenTheReplacementGoes)
{
    FreshPreferences prefs;
    Probe &real = Probe::shared();
    EXPECT_EQ(&Probe::shared(), &real);
    EXPECT_EQ(Probe::create(nullptr, nullptr), &real);
    {
        Probe fake({&*prefs});
        Probe::setShared(&fake);
        EXPECT_EQ(&Probe::shared(), &fake);
        EXPECT_EQ(Probe::create(nullptr, nullptr), &fake);
    }
    EXPECT_EQ(&Probe::shared(), &real);
}

} // namespace
