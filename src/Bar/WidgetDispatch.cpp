#include "Bar/WidgetDispatch.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

#include <array>

#include "Support/QmlSupport.h"
#include "WidgetKind.h"

namespace {

using K = WidgetKind;

QVariantMap args(std::initializer_list<std::pair<const char *, QVariant>> list)
{
    QVariantMap map;
    for (const auto &[key, value] : list)
        map.insert(QString::fromLatin1(key), value);
    return map;
}

QList<WidgetViewEntry> buildTable()
{
    const QVariant yes(true);
    const QVariant no(false);
    QList<WidgetViewEntry> rows = {
        {K::clock, "ClockWidget", {}},
        {K::worldClock, "WorldClockWidget", {}},
        {K::weather, "WeatherWidget", {}},
        {K::calendar, "CalendarWidget", args({{"showsDate", yes}})},
        {K::stocks, "StocksWidget", {}},
        {K::crypto, "CryptoWidget", {}},
        {K::converter, "ConverterWidget", {}},
        {K::apps, "AppsWidget", {}},
        {K::system, "SystemWidget", {}},
        {K::network, "NetworkWidget", {}},
        {K::devices, "DevicesWidget", {}},
        {K::toggles, "QuickTogglesWidget", {}},
        {K::pomodoro, "FocusTimerWidget", {}},
        {K::todos, "TodosWidget", {}},
        {K::reminders, "RemindersWidget", {}},
        {K::notes, "QuickNoteWidget", {}},
        {K::quick, "QuickSendWidget", {}},
        {K::ask, "AskWidget", {}},
        {K::amazon, "", {}},
        {K::downloads, "DownloadsWidget", {}},
        {K::shelf, "FileShelfWidget", {}},
        {K::colorPicker, "ColorPickerWidget", {}},
        {K::clipboard, "ClipboardWidget", {}},
        {K::nowPlaying, "NowPlayingWidget", {}},
        {K::yearProgress, "DotProgressWidget", args({{"period", "year"}})},
        {K::monthProgress, "DotProgressWidget", args({{"period", "month"}})},
        {K::dayProgress, "DotProgressWidget", args({{"period", "day"}})},
        {K::water, "WaterWidget", {}},
        {K::screenshot, "ScreenCaptureWidget", {}},
        {K::photos, "RecentPhotosWidget", {}},
        {K::micMute, "MicMuteWidget", {}},
        {K::storage, "StorageWidget", {}},
        {K::ascii, "AsciiWidget", {}},
        {K::projects, "ProjectsWidget", {}},
        {K::stopwatch, "StopwatchWidget", {}},
        {K::voiceMemo, "VoiceMemoWidget", {}},
        {K::emoji, "EmojiWidget", {}},
        {K::audioOutput, "AudioOutputWidget", {}},
        {K::webSearch, "WebSearchWidget", {}},
        {K::fileSearch, "FileSearchWidget", {}},
        {K::appSwitcher, "AppSwitcherWidget", {}},
        {K::bookmarks, "BookmarksWidget", {}},
        {K::hourlyForecast, "HourlyForecastWidget", {}},
        {K::wind, "WindWidget", {}},
        {K::sunriseSunset, "SunWidget", args({{"mode", "adaptive"}})},
        {K::cpuChart, "StatChartWidget", args({{"stat", "cpu"}})},
        {K::ramChart, "StatChartWidget", args({{"stat", "memory"}})},
        {K::networkChart, "StatChartWidget", args({{"stat", "network"}})},
        {K::week, "WeekWidget", {}},
        {K::agenda, "AgendaWidget", args({{"showsDate", yes}})},
        {K::nextMeeting, "NextMeetingWidget", {}},
        {K::mail, "MailWidget", {}},
        {K::contact, "ContactWidget", {}},
        {K::stocksCompact, "StocksWidget", args({{"compact", yes}})},
        {K::flipClock, "FlipClockWidget", {}},
        {K::analogClockLight, "AnalogClockWidget", args({{"dark", no}, {"showsDate", yes}})},
        {K::analogClockDark, "AnalogClockWidget", args({{"dark", yes}, {"showsDate", yes}})},
        {K::download, "SpeedWidget", args({{"direction", "download"}})},
        {K::upload, "SpeedWidget", args({{"direction", "upload"}})},
        {K::mirroring, "MirroringWidget", {}},
        {K::countdown, "CountdownWidget", {}},
        {K::habits, "HabitsWidget", {}},
        {K::moonPhase, "MoonPhaseWidget", {}},
        {K::qrCode, "QRCodeWidget", {}},
        {K::batteryHealth, "BatteryHealthWidget", {}},
        {K::keepAwake, "KeepAwakeWidget", {}},
        {K::airpods, "AirPodsWidget", {}},
        {K::translate, "TranslateWidget", {}},
        {K::aiUsage, "AIUsageWidget", {}},
        {K::stocksPage2, "StocksWidget", {}},
        {K::stocksPage3, "StocksWidget", {}},
        {K::stocksPage4, "StocksWidget", {}},
        {K::date, "DateWidget", {}},
        {K::events, "CalendarWidget", args({{"showsDate", no}})},
        {K::analogClockLightSmall, "AnalogClockWidget", args({{"dark", no}, {"showsDate", no}})},
        {K::analogClockDarkSmall, "AnalogClockWidget", args({{"dark", yes}, {"showsDate", no}})},
        {K::dayPlan, "DayPlanWidget", {}},
        {K::agendaList, "AgendaWidget", args({{"showsDate", no}})},
        {K::deliveries, "DeliveriesWidget", {}},
        {K::yourYear, "YourYearWidget", {}},
        {K::projectsPage2, "ProjectsWidget", {}},
        {K::projectsPage3, "ProjectsWidget", {}},
        {K::projectsPage4, "ProjectsWidget", {}},
        {K::projectsPage5, "ProjectsWidget", {}},
        {K::projectsPage6, "ProjectsWidget", {}},
        {K::daytime, "SunWidget", args({{"mode", "day"}})},
        {K::night, "SunWidget", args({{"mode", "night"}})},
        {K::uvIndex, "UVIndexWidget", {}},
        {K::ipAddress, "IPAddressWidget", {}},
        {K::holidays, "HolidayWidget", {}},
        {K::siteStatus, "SiteStatusWidget", {}},
        {K::devTools, "DevToolsWidget", {}},
        {K::drinks, "DrinksWidget", {}},
        {K::vpn, "VPNWidget", {}},
    };
    // The stock and project families share one view each and differ only in their page.
    for (WidgetViewEntry &row : rows) {
        if (const auto page = WidgetKinds::stockPage(row.kind)) {
            row.arguments.insert(QStringLiteral("compact"), false);
            row.arguments.insert(QStringLiteral("page"), *page);
        } else if (row.component == QLatin1String("ProjectsWidget")) {
            row.arguments.insert(QStringLiteral("page"), WidgetKinds::projectPage(row.kind).value_or(0));
        }
    }
    return rows;
}

const QHash<QString, QUrl> &moduleTypes()
{
    static const QHash<QString, QUrl> types = [] {
        QHash<QString, QUrl> map;
        QDirIterator it(QStringLiteral(":/qt/qml/Tamsel"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            map.insert(QFileInfo(path).completeBaseName(), QUrl(QStringLiteral("qrc") + path));
        }
        return map;
    }();
    return types;
}

} // namespace

WidgetDispatch *WidgetDispatch::create(QQmlEngine *, QJSEngine *)
{
    static WidgetDispatch instance;
    return qmlSingleton(instance);
}

const QList<WidgetViewEntry> &WidgetDispatch::table()
{
    static const QList<WidgetViewEntry> rows = buildTable();
    return rows;
}

const WidgetViewEntry &WidgetDispatch::entry(WidgetKind kind)
{
    const QList<WidgetViewEntry> &rows = table();
    const int i = int(kind);
    Q_ASSERT(i >= 0 && i < rows.size() && rows.at(i).kind == kind);
    return rows.at(i);
}

QUrl WidgetDispatch::componentUrl(const QString &component)
{
    return component.isEmpty() ? QUrl() : moduleTypes().value(component);
}

bool WidgetDispatch::isAvailable(WidgetKind kind)
{
    return !componentUrl(entry(kind).component).isEmpty();
}

QVariantMap WidgetDispatch::view(const QString &raw) const
{
    const auto kind = fromRawValue<WidgetKind>(raw);
    if (!kind || entry(*kind).component.isEmpty())
        return {{QStringLiteral("source"), QUrl()}, {QStringLiteral("properties"), QVariantMap()}};
    const WidgetViewEntry &row = entry(*kind);
    const QUrl url = componentUrl(row.component);
    if (!url.isEmpty())
        return {{QStringLiteral("source"), url}, {QStringLiteral("properties"), row.arguments}};
    return {{QStringLiteral("source"), componentUrl(QStringLiteral("PlaceholderWidget"))},
            {QStringLiteral("properties"), QVariantMap{{QStringLiteral("kind"), raw}}}};
}
