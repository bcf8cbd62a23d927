// What the calendar tiles compute on each tick of their timeline: the tile's summary, the agenda
// sections, the rest of today, the week strip and the day plan's track, for an ordinary day's
// sample events and for a crowded one.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "Widgets/Calendar/CalendarDemo.h"
#include "Widgets/Calendar/CalendarWidgetModel.h"
#include "Widgets/Calendar/DayPlanModel.h"
#include "Widgets/Calendar/WeekModel.h"

namespace {

// Times the calendar models' static functions against a fixed moment, not the clock, so runs can
// be compared. Each benchmark builds its event list from its argument before the loop, times only
// the model calls on that list, then labels the run. Argument 0 selects the sample events and 60
// the generated meetings. The custom main exists to redirect the settings directory before the
// application object and the benchmarks start.
const QDateTime now = QDateTime(QDate(2026, 12, 16), QTime(10, 20));

// The sample events, or `count` half-hour meetings over three days.
QList<CalendarEvent> events(int count)
{
    QList<CalendarEvent> list;
    if (count == 0) {
        for (const Demo::Event &e : Demo::events(now)) {
            CalendarEvent event;
            // The title doubles as the identifier, so two sample events with the same title would
            // share one.
            event.identifier = e.title;
            event.title = e.title;
            event.start = e.start;
            event.end = e.end;
            event.url = e.url;
            event.calendar = {e.calendarTitle, e.calendarTitle, e.color};
            list.append(event);
        }
        return list;
    }
    for (int i = 0; i < count; ++i) {
        CalendarEvent event;
        event.identifier = QString::number(i);
        event.title = QStringLiteral("Meeting %1").arg(i);
        // Multiplying before dividing spreads the starts evenly over three days from 07:20. With
        // 60 events the step is 259200 / 60 = 4320 s, or 72 minutes, so half-hour meetings leave
        // gaps; above 144 events they would overlap. The int product stays in range for i up to
        // 8285.
        event.start = now.addSecs(-3 * 3600 + i * 3 * 86400 / count);
        event.end = event.start.addSecs(1800);
        // Meetings 0, 4, 8 and so on carry a link, 15 out of 60, so the list mixes events with and
        // without one.
        if (i % 4 == 0)
            event.url = QUrl(QStringLiteral("https://meet.example.org/abc-defg-hij"));
        event.calendar = {QStringLiteral("work"), QStringLiteral("Work"), QColor(0x58, 0x56, 0xD6)};
        list.append(event);
    }
    return list;
}

void Label(benchmark::State &state)
{
    state.SetLabel(state.range(0) == 0 ? "sample day" : std::to_string(state.range(0)) + " events");
}

void CalendarSummary(benchmark::State &state)
{
    const QList<CalendarEvent> list = events(int(state.range(0)));
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping an unused result. One iteration covers
        // both calls, so the reported time is their sum.
        benchmark::DoNotOptimize(CalendarWidgetModel::summary(EventKitService::granted, list, now));
        benchmark::DoNotOptimize(CalendarWidgetModel::joinLinkAt(list, now));
    }
    Label(state);
}
BENCHMARK(CalendarSummary)->Arg(0)->Arg(60);

void AgendaSections(benchmark::State &state)
{
    const QList<CalendarEvent> list = events(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(AgendaModel::sections(list, now));
    Label(state);
}
BENCHMARK(AgendaSections)->Arg(0)->Arg(60);

void AgendaRemaining(benchmark::State &state)
{
    const QList<CalendarEvent> list = events(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(AgendaTileModel::remaining(list, now));
    Label(state);
}
BENCHMARK(AgendaRemaining)->Arg(0)->Arg(60);

void WeekDays(benchmark::State &state)
{
    const QList<CalendarEvent> list = events(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WeekModel::days(list, now));
    Label(state);
}
BENCHMARK(WeekDays)->Arg(0)->Arg(60);

void DayPlanTrack(benchmark::State &state)
{
    const QList<CalendarEvent> list = events(int(state.range(0)));
    for (auto _ : state) {
        // The day's filter stays inside the loop because the track is built from its result: the
        // time covers filter, hours and track together.
        const QList<CalendarEvent> todays = DayPlanModel::todays(list, now);
        benchmark::DoNotOptimize(DayPlanModel::track(todays, DayPlanModel::hours(todays), now, 320));
    }
    Label(state);
}
BENCHMARK(DayPlanTrack)->Arg(0)->Arg(60);

} // namespace

int main(int argc, char **argv)
{
    // Declared before the application so that it is destroyed after it; the directory is removed
    // only when main returns.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
