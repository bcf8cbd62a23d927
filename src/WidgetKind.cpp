/*
 * Holds a compile-time table with one row per widget kind and answers questions about kinds by
 * reading it. A row starts from row() and is filled in by chained Descriptor calls, and static
 * assertions tie the table to the enum, so descriptor() can use a kind's value as its index.
 * Lookups by kind go through descriptor(), while lookups by service, app action or paged list walk
 * the table and answer in declaration order, or in page order for pagesOf(). A second, smaller
 * table serves the categories in the same way. Both tables are constant, so no call here changes
 * state or has to come before another.
 */
#include "WidgetKind.h"

#include <QCoreApplication>

#include <algorithm>
#include <string_view>

#include "Widgets/Markets/MarketsPrefs.h"
#include "Widgets/Projects/ProjectsPrefs.h"

namespace {

using WidgetKinds::Descriptor;
using K = WidgetKind;
using C = WidgetCategory;
using S = ServiceKey;

// Sets the four members that have no default and leaves the rest alone: no component, no services,
// no page, no action, not retired, translated. Each chained call then returns a changed copy, so
// the calls of a row can stand in any order, and a call left out means the default. A second
// needs() on the same row would replace the first, which is why a kind with two services passes
// both at once, as networkChart does.
constexpr Descriptor row(WidgetKind kind, const char *title, const char *symbol, WidgetCategory category)
{
    // The braces fill Descriptor by position, so kind, title, symbol and category must stay its
    // first four members in this order. Title and symbol have the same type, so swapping those two
    // would still compile.
    return {kind, title, symbol, category};
}

// One row per kind, in declaration order of WidgetKind: the saved id is the case name.
constexpr Descriptor kKinds[] = {
    row(K::clock, QT_TRANSLATE_NOOP("WidgetKind", "Clock"), "clock", C::clocks).view("ClockWidget"),
    row(K::worldClock, QT_TRANSLATE_NOOP("WidgetKind", "World Clocks"), "globe", C::clocks).view("WorldClockWidget"),
    row(K::weather, QT_TRANSLATE_NOOP("WidgetKind", "Weather"), "cloud.sun", C::weather)
        .view("WeatherWidget").needs(S::weather),
    row(K::calendar, QT_TRANSLATE_NOOP("WidgetKind", "Calendar"), "calendar", C::calendar)
        .view("CalendarWidget", {"showsDate", true}).needs(S::calendar),
    row(K::stocks, QT_TRANSLATE_NOOP("WidgetKind", "Stocks"), "chart.line.uptrend.xyaxis", C::markets)
        .view("StocksWidget", {"compact", false}).pages(K::stocks, 0).needs(S::stocks)
        .pagedBy("stockSymbols", &MarketsPrefs::pageCount,
                 QT_TRANSLATE_NOOP("WidgetOptionsModel", "Follows your stocks")),
    row(K::crypto, QT_TRANSLATE_NOOP("WidgetKind", "Crypto Top 5"), "bitcoinsign.circle", C::markets)
        .view("CryptoWidget").needs(S::crypto),
    row(K::converter, QT_TRANSLATE_NOOP("WidgetKind", "Converter"), "arrow.left.arrow.right", C::markets)
        .view("ConverterWidget"),
    row(K::apps, QT_TRANSLATE_NOOP("WidgetKind", "Favorite Apps"), "square.grid.2x2", C::tools)
        .view("AppsWidget").needs(S::apps),
    row(K::system, QT_TRANSLATE_NOOP("WidgetKind", "System Stats"), "cpu", C::system)
        .view("SystemWidget").needs(S::systemStats),
    row(K::network, QT_TRANSLATE_NOOP("WidgetKind", "Network Speed"), "network", C::system)
        .view("NetworkWidget").needs(S::networkSpeed),
    row(K::devices, QT_TRANSLATE_NOOP("WidgetKind", "Device Batteries"), "iphone", C::system)
        .view("DevicesWidget").needs(S::deviceBatteries),
    row(K::toggles, QT_TRANSLATE_NOOP("WidgetKind", "Quick Toggles"), "switch.2", C::system)
        .view("QuickTogglesWidget").needs(S::quickToggles),
    row(K::pomodoro, QT_TRANSLATE_NOOP("WidgetKind", "Focus Timer"), "timer", C::productivity)
        .view("FocusTimerWidget"),
    row(K::todos, QT_TRANSLATE_NOOP("WidgetKind", "Todos"), "checklist", C::productivity).view("TodosWidget"),
    row(K::reminders, QT_TRANSLATE_NOOP("WidgetKind", "Reminders"), "list.bullet.circle", C::calendar)
        .view("RemindersWidget").needs(S::reminders),
    row(K::notes, QT_TRANSLATE_NOOP("WidgetKind", "Quick Note"), "note.text", C::productivity)
        .view("QuickNoteWidget"),
    row(K::quick, QT_TRANSLATE_NOOP("WidgetKind", "Quick Message / Email"), "paperplane", C::productivity)
        .view("QuickSendWidget").opensOn(AppAction::ShowQuickSend),
    row(K::ask, QT_TRANSLATE_NOOP("WidgetKind", "Ask (on-device AI)"), "sparkles", C::productivity)
        .view("AskWidget").opensOn(AppAction::ShowAsk),
    row(K::amazon, QT_TRANSLATE_NOOP("WidgetKind", "Amazon Deliveries"), "shippingbox", C::tools).retire(),
    row(K::downloads, QT_TRANSLATE_NOOP("WidgetKind", "Downloads"), "arrow.down.circle", C::tools)
        .view("DownloadsWidget").needs(S::downloads),
    row(K::shelf, QT_TRANSLATE_NOOP("WidgetKind", "File Shelf"), "tray", C::tools).view("FileShelfWidget"),
    row(K::colorPicker, QT_TRANSLATE_NOOP("WidgetKind", "Color Picker"), "eyedropper", C::tools)
        .view("ColorPickerWidget"),
    row(K::clipboard, QT_TRANSLATE_NOOP("WidgetKind", "Clipboard History"), "doc.on.clipboard", C::tools)
        .view("ClipboardWidget").needs(S::clipboard),
    row(K::nowPlaying, QT_TRANSLATE_NOOP("WidgetKind", "Now Playing"), "music.note", C::media)
        .view("NowPlayingWidget").needs(S::nowPlaying),
    row(K::yearProgress, QT_TRANSLATE_NOOP("WidgetKind", "Year Progress"), "circle.grid.3x3.fill", C::clocks)
        .view("DotProgressWidget", {"period", "year"}),
    row(K::monthProgress, QT_TRANSLATE_NOOP("WidgetKind", "Month Progress"), "calendar.day.timeline.left", C::clocks)
        .view("DotProgressWidget", {"period", "month"}),
    row(K::dayProgress, QT_TRANSLATE_NOOP("WidgetKind", "Day Progress"), "sun.max", C::clocks)
        .view("DotProgressWidget", {"period", "day"}),
    row(K::water, QT_TRANSLATE_NOOP("WidgetKind", "Drink Water"), "drop", C::productivity)
        .view("WaterWidget").needs(S::water),
    row(K::screenshot, QT_TRANSLATE_NOOP("WidgetKind", "Screen Capture"), "camera.viewfinder", C::tools)
        .view("ScreenCaptureWidget"),
    row(K::photos, QT_TRANSLATE_NOOP("WidgetKind", "Recent Photos"), "photo.on.rectangle", C::media)
        .view("RecentPhotosWidget").needs(S::recentPhotos),
    row(K::micMute, QT_TRANSLATE_NOOP("WidgetKind", "Mic Mute"), "mic.slash", C::system)
        .view("MicMuteWidget").needs(S::mic),
    row(K::storage, QT_TRANSLATE_NOOP("WidgetKind", "Storage"), "internaldrive", C::system).view("StorageWidget"),
    row(K::ascii, QT_TRANSLATE_NOOP("WidgetKind", "ASCII Table"), "textformat.abc", C::tools).view("AsciiWidget"),
    row(K::projects, QT_TRANSLATE_NOOP("WidgetKind", "Projects"), "flag.checkered", C::productivity)
        .view("ProjectsWidget").pages(K::projects, 0)
        .pagedBy("projects", &ProjectsPrefs::pageCount,
                 QT_TRANSLATE_NOOP("WidgetOptionsModel", "Follows your unfinished projects")),
    row(K::stopwatch, QT_TRANSLATE_NOOP("WidgetKind", "Stopwatch"), "stopwatch", C::clocks).view("StopwatchWidget"),
    row(K::voiceMemo, QT_TRANSLATE_NOOP("WidgetKind", "Voice Memo"), "waveform", C::media)
        .view("VoiceMemoWidget").needs(S::voiceMemo),
    row(K::emoji, QT_TRANSLATE_NOOP("WidgetKind", "Emoji"), "face.smiling", C::tools).view("EmojiWidget"),
    row(K::audioOutput, QT_TRANSLATE_NOOP("WidgetKind", "Audio Output"), "hifispeaker", C::system)
        .view("AudioOutputWidget").needs(S::audioOutputs),
    row(K::webSearch, QT_TRANSLATE_NOOP("WidgetKind", "Web Search"), "magnifyingglass", C::tools)
        .view("WebSearchWidget"),
    row(K::fileSearch, QT_TRANSLATE_NOOP("WidgetKind", "Find Files"), "doc.text.magnifyingglass", C::tools)
        .view("FileSearchWidget"),
    row(K::appSwitcher, QT_TRANSLATE_NOOP("WidgetKind", "App Switcher"), "square.on.square", C::tools)
        .view("AppSwitcherWidget"),
    row(K::bookmarks, QT_TRANSLATE_NOOP("WidgetKind", "Bookmarks"), "bookmark", C::tools).view("BookmarksWidget"),
    row(K::hourlyForecast, QT_TRANSLATE_NOOP("WidgetKind", "Hourly Forecast"), "clock.badge", C::weather)
        .view("HourlyForecastWidget").needs(S::weather),
    row(K::wind, QT_TRANSLATE_NOOP("WidgetKind", "Wind"), "wind", C::weather).view("WindWidget").needs(S::weather),
    row(K::sunriseSunset, QT_TRANSLATE_NOOP("WidgetKind", "Sunrise & Sunset"), "sunrise", C::weather)
        .view("SunWidget", {"mode", "adaptive"}).needs(S::weather),
    row(K::cpuChart, QT_TRANSLATE_NOOP("WidgetKind", "CPU Chart"), "chart.xyaxis.line", C::system)
        .view("StatChartWidget", {"stat", "cpu"}).needs(S::systemStats),
    row(K::ramChart, QT_TRANSLATE_NOOP("WidgetKind", "Memory Chart"), "memorychip", C::system)
        .view("StatChartWidget", {"stat", "memory"}).needs(S::systemStats),
    row(K::networkChart, QT_TRANSLATE_NOOP("WidgetKind", "Network Chart"), "chart.line.uptrend.xyaxis", C::system)
        .view("StatChartWidget", {"stat", "network"}).needs(S::systemStats, S::networkSpeed),
    row(K::week, QT_TRANSLATE_NOOP("WidgetKind", "Week"), "calendar.day.timeline.leading", C::calendar)
        .view("WeekWidget").needs(S::calendar),
    row(K::agenda, QT_TRANSLATE_NOOP("WidgetKind", "Today's Agenda"), "list.bullet.rectangle", C::calendar)
        .view("AgendaWidget", {"showsDate", true}).needs(S::calendar),
    row(K::nextMeeting, QT_TRANSLATE_NOOP("WidgetKind", "Next Meeting"), "video", C::calendar)
        .view("NextMeetingWidget").needs(S::calendar),
    row(K::mail, QT_TRANSLATE_NOOP("WidgetKind", "Unread Mail"), "envelope.badge", C::productivity)
        .view("MailWidget").needs(S::mail),
    row(K::contact, QT_TRANSLATE_NOOP("WidgetKind", "Favorite Contact"), "person.crop.circle", C::productivity)
        .view("ContactWidget"),
    row(K::stocksCompact, QT_TRANSLATE_NOOP("WidgetKind", "Stocks (Compact)"), "list.number", C::markets)
        .view("StocksWidget", {"compact", true}).needs(S::stocks),
    row(K::flipClock, QT_TRANSLATE_NOOP("WidgetKind", "Flip Clock"), "clock.fill", C::clocks)
        .view("FlipClockWidget"),
    row(K::analogClockLight, QT_TRANSLATE_NOOP("WidgetKind", "Analog Clock (White)"), "clock", C::clocks)
        .view("AnalogClockWidget", {"dark", false}, {"showsDate", true}),
    row(K::analogClockDark, QT_TRANSLATE_NOOP("WidgetKind", "Analog Clock (Black)"), "clock.circle.fill", C::clocks)
        .view("AnalogClockWidget", {"dark", true}, {"showsDate", true}),
    row(K::download, QT_TRANSLATE_NOOP("WidgetKind", "Download Speed"), "arrow.down.circle", C::system)
        .view("SpeedWidget", {"direction", "download"}).needs(S::networkSpeed),
    row(K::upload, QT_TRANSLATE_NOOP("WidgetKind", "Upload Speed"), "arrow.up.circle", C::system)
        .view("SpeedWidget", {"direction", "upload"}).needs(S::networkSpeed),
    row(K::mirroring, QT_TRANSLATE_NOOP("WidgetKind", "Screen Mirroring"), "rectangle.on.rectangle", C::system)
        .view("MirroringWidget"),
    row(K::countdown, QT_TRANSLATE_NOOP("WidgetKind", "Countdown"), "hourglass", C::clocks).view("CountdownWidget"),
    row(K::habits, QT_TRANSLATE_NOOP("WidgetKind", "Habits"), "checkmark.circle", C::productivity)
        .view("HabitsWidget"),
    row(K::moonPhase, QT_TRANSLATE_NOOP("WidgetKind", "Moon Phase"), "moonphase.waxing.gibbous", C::weather)
        .view("MoonPhaseWidget"),
    row(K::qrCode, QT_TRANSLATE_NOOP("WidgetKind", "QR Code"), "qrcode", C::tools).view("QRCodeWidget"),
    row(K::batteryHealth, QT_TRANSLATE_NOOP("WidgetKind", "Battery Health"), "battery.100percent", C::system)
        .view("BatteryHealthWidget"),
    row(K::keepAwake, QT_TRANSLATE_NOOP("WidgetKind", "Keep Awake"), "cup.and.saucer", C::system)
        .view("KeepAwakeWidget"),
    row(K::airpods, "AirPods", "airpodspro", C::system).view("AirPodsWidget").untranslated().needs(S::headphones),
    row(K::translate, QT_TRANSLATE_NOOP("WidgetKind", "Translate"), "translate", C::tools).view("TranslateWidget"),
    row(K::aiUsage, QT_TRANSLATE_NOOP("WidgetKind", "AI Usage"), "gauge.with.dots.needle.50percent", C::productivity)
        .view("AIUsageWidget").needs(S::aiUsage),
    row(K::stocksPage2, QT_TRANSLATE_NOOP("WidgetKind", "Stocks 2"), "chart.line.uptrend.xyaxis", C::markets)
        .view("StocksWidget", {"compact", false}).pages(K::stocks, 1).needs(S::stocks),
    row(K::stocksPage3, QT_TRANSLATE_NOOP("WidgetKind", "Stocks 3"), "chart.line.uptrend.xyaxis", C::markets)
        .view("StocksWidget", {"compact", false}).pages(K::stocks, 2).needs(S::stocks),
    row(K::stocksPage4, QT_TRANSLATE_NOOP("WidgetKind", "Stocks 4"), "chart.line.uptrend.xyaxis", C::markets)
        .view("StocksWidget", {"compact", false}).pages(K::stocks, 3).needs(S::stocks),
    row(K::date, QT_TRANSLATE_NOOP("WidgetKind", "Date"), "calendar.badge.clock", C::calendar).view("DateWidget"),
    row(K::events, QT_TRANSLATE_NOOP("WidgetKind", "Events"), "list.bullet.below.rectangle", C::calendar)
        .view("CalendarWidget", {"showsDate", false}).needs(S::calendar),
    row(K::analogClockLightSmall, QT_TRANSLATE_NOOP("WidgetKind", "Analog Clock (White, small)"), "clock", C::clocks)
        .view("AnalogClockWidget", {"dark", false}, {"showsDate", false}),
    row(K::analogClockDarkSmall, QT_TRANSLATE_NOOP("WidgetKind", "Analog Clock (Black, small)"), "clock.circle.fill", C::clocks)
        .view("AnalogClockWidget", {"dark", true}, {"showsDate", false}),
    row(K::dayPlan, QT_TRANSLATE_NOOP("WidgetKind", "Day Plan"), "calendar.day.timeline.left", C::calendar)
        .view("DayPlanWidget").needs(S::calendar),
    row(K::agendaList, QT_TRANSLATE_NOOP("WidgetKind", "Today's Agenda (no date)"), "list.bullet", C::calendar)
        .view("AgendaWidget", {"showsDate", false}).needs(S::calendar),
    row(K::deliveries, QT_TRANSLATE_NOOP("WidgetKind", "Deliveries"), "shippingbox", C::productivity)
        .view("DeliveriesWidget").needs(S::deliveries),
    row(K::yourYear, QT_TRANSLATE_NOOP("WidgetKind", "Your Year"), "birthday.cake", C::clocks)
        .view("YourYearWidget"),
    row(K::projectsPage2, QT_TRANSLATE_NOOP("WidgetKind", "Project 2"), "flag.checkered", C::productivity)
        .view("ProjectsWidget").pages(K::projects, 1),
    row(K::projectsPage3, QT_TRANSLATE_NOOP("WidgetKind", "Project 3"), "flag.checkered", C::productivity)
        .view("ProjectsWidget").pages(K::projects, 2),
    row(K::projectsPage4, QT_TRANSLATE_NOOP("WidgetKind", "Project 4"), "flag.checkered", C::productivity)
        .view("ProjectsWidget").pages(K::projects, 3),
    row(K::projectsPage5, QT_TRANSLATE_NOOP("WidgetKind", "Project 5"), "flag.checkered", C::productivity)
        .view("ProjectsWidget").pages(K::projects, 4),
    row(K::projectsPage6, QT_TRANSLATE_NOOP("WidgetKind", "Project 6"), "flag.checkered", C::productivity)
        .view("ProjectsWidget").pages(K::projects, 5),
    row(K::daytime, QT_TRANSLATE_NOOP("WidgetKind", "Daytime"), "sun.horizon", C::weather)
        .view("SunWidget", {"mode", "day"}).needs(S::weather),
    row(K::night, QT_TRANSLATE_NOOP("WidgetKind", "Night"), "moon.stars", C::weather)
        .view("SunWidget", {"mode", "night"}).needs(S::weather),
    row(K::uvIndex, QT_TRANSLATE_NOOP("WidgetKind", "UV Index"), "sun.max.trianglebadge.exclamationmark", C::weather)
        .view("UVIndexWidget").needs(S::weather),
    row(K::ipAddress, QT_TRANSLATE_NOOP("WidgetKind", "IP Address"), "globe", C::system)
        .view("IPAddressWidget").needs(S::networkInfo),
    row(K::holidays, QT_TRANSLATE_NOOP("WidgetKind", "Next Holiday"), "party.popper", C::calendar)
        .view("HolidayWidget").needs(S::holidays),
    row(K::siteStatus, QT_TRANSLATE_NOOP("WidgetKind", "Site Status"), "server.rack", C::tools)
        .view("SiteStatusWidget").needs(S::siteMonitor),
    row(K::devTools, QT_TRANSLATE_NOOP("WidgetKind", "Dev Tools"), "wrench.and.screwdriver", C::tools)
        .view("DevToolsWidget"),
    row(K::drinks, QT_TRANSLATE_NOOP("WidgetKind", "Drinks"), "wineglass", C::productivity).view("DrinksWidget"),
    row(K::vpn, "VPN", "lock.shield", C::system).view("VPNWidget").untranslated().needs(S::vpn, S::networkInfo),
};

// Whether a value of an enumeration has a case of its own: a value without one is printed as
// a cast, "(Tamsel::WidgetKind)94", by GCC and Clang alike.
template <auto value>
constexpr bool isCase()
{
    // The compiler writes the template argument into this text, ending in WidgetKind::vpn for a
    // case with that name. The macro is an extension of GCC and Clang, so the check rests on how
    // they word it.
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    // The search starts at the last '=' because the text before it has parentheses of its own,
    // those of isCase() among them. Behind it only the cast form brings a '(', so finding none
    // means the value is a named case.
    return signature.find('(', signature.rfind('=')) == std::string_view::npos;
}

// Proves what descriptor() relies on: row i holds the kind whose value is i. A swapped, doubled or
// skipped row gives false. If the crypto row at index 5 were left out, converter with the value 6
// would move to index 5 and the comparison would fail there.
constexpr bool rowsFollowTheEnum()
{
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (int(kKinds[i].kind) != int(i))
            return false;
    // Rows missing at the very end get this far too, because the loop stops with the table and not
    // with the enum. The isCase() assertion below covers that end.
    return true;
}

static_assert(rowsFollowTheEnum(), "one row per kind, in the order of the enum");
// Tests the first value past the table, which is 94 while the table has 94 rows. A kind added at
// the end of the enum without a row makes 94 a named case and stops the build.
static_assert(!isCase<WidgetKind(std::size(kKinds))>(), "every case of WidgetKind needs its row");

// The text and icon of one category. The title is the English source string, marked for
// translation in the "WidgetCategory" context and translated only when title() is called.
struct CategoryInfo
{
    const char *title;
    const char *symbol;
};

// info() picks a row by the value of the category, so the rows have to stand in the order of
// WidgetCategory. The rows carry no category of their own to compare with, so whoever moves a case
// in the enum must move its row here as well.
constexpr CategoryInfo kCategories[] = {
    {QT_TRANSLATE_NOOP("WidgetCategory", "Clocks"), "clock"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Calendar"), "calendar"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Productivity"), "checklist"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Weather"), "cloud.sun"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Markets"), "chart.line.uptrend.xyaxis"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "System"), "cpu"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Media"), "music.note"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Tools & Files"), "wrench.and.screwdriver"},
};

// The same test of the first value past the end as for the kinds: with eight rows, the value 8
// must not be a named category. It ties the length of the table to the enum, not the order of its
// rows.
static_assert(!isCase<WidgetCategory(std::size(kCategories))>(), "every category needs its row");

// Expects a named category, since the value is used as an index without a check. Categories taken
// from a descriptor meet this, as the rows above use named cases.
const CategoryInfo &info(WidgetCategory category)
{
    return kCategories[std::size_t(category)];
}

} // namespace

namespace WidgetKinds {

// A view of the table itself, without a copy. The table lives as long as the program, so the span
// and references into it may be kept.
std::span<const Descriptor> all()
{
    return kKinds;
}

// The one place where a kind becomes a table index, used by the other lookups by kind. The
// reference points into the constant table and stays valid.
const Descriptor &descriptor(WidgetKind kind)
{
    // The cast to an unsigned type makes a negative value huge, so this one comparison catches
    // both ends. Q_ASSERT does nothing in a release build, so a number read from outside has to be
    // checked before it is turned into a WidgetKind.
    Q_ASSERT(std::size_t(kind) < std::size(kKinds));
    return kKinds[std::size_t(kind)];
}

// Translates at the time of the call, so text already handed out keeps its old language until the
// caller asks again.
QString title(WidgetKind kind)
{
    const Descriptor &d = descriptor(kind);
    // The context has to be the same "WidgetKind" that the rows use in QT_TRANSLATE_NOOP, or the
    // lookup finds no translation and returns the English text. Rows marked untranslated() skip
    // the lookup and show their title as written.
    return d.translated ? QCoreApplication::translate("WidgetKind", d.title) : QString::fromUtf8(d.title);
}

QString symbol(WidgetKind kind)
{
    return QString::fromLatin1(descriptor(kind).symbol);
}

WidgetCategory category(WidgetKind kind)
{
    return descriptor(kind).category;
}

// A retired kind keeps its row because the rows are indexed by value: removing the amazon row
// would shift every row after it.
bool isRetired(WidgetKind kind)
{
    return descriptor(kind).retired;
}

namespace {

// The index of a kind within the list that `first` opens. For the stocks list, stocks gives 0,
// stocksPage3 gives 2, and stocksCompact gives nothing because its row never calls pages().
std::optional<int> pageIn(WidgetKind kind, WidgetKind first)
{
    const Descriptor &d = descriptor(kind);
    // An empty pageOf equals no kind, so kinds that do not page need no test of their own.
    return d.pageOf == first ? std::optional(d.page) : std::nullopt;
}

} // namespace

// Page 0 is a real answer, so callers must test whether the optional holds a value and not whether
// the number is zero.
std::optional<int> stockPage(WidgetKind kind)
{
    return pageIn(kind, WidgetKind::stocks);
}

// Runs from 0 for projects to 5 for projectsPage6; the number in the case name is one higher than
// the index.
std::optional<int> projectPage(WidgetKind kind)
{
    return pageIn(kind, WidgetKind::projects);
}

// Both halves count: the first page has pageOf set as well, to itself, and only its index 0 tells
// it from the extra pages. Kinds outside any list have the default page 0 and an empty pageOf.
bool isExtraPage(WidgetKind kind)
{
    const Descriptor &d = descriptor(kind);
    return d.pageOf && d.page >= 1;
}

// The caption is stored once, in the row of the first page, and reached through pageOf. For
// projectsPage4 that leads to the projects row and its "Follows your unfinished projects".
QString extraPageCaption(WidgetKind kind)
{
    // This test also guards the dereference of pageOf below, which is empty for kinds that do not
    // page.
    if (!isExtraPage(kind))
        return {};
    // Translated where the Widget Options list first said it.
    const char *caption = descriptor(*descriptor(kind).pageOf).paging.caption;
    // A first page without pagedBy() has no caption, and the result is then an empty string. The
    // context differs from that of the titles, and has to match the one the captions are marked
    // with in the table.
    return caption ? QCoreApplication::translate("WidgetOptionsModel", caption) : QString();
}

// For stocks this gives stocks, stocksPage2, stocksPage3, stocksPage4. The argument has to be the
// first page: pageOf never names a later one, so stocksPage2 gives an empty list, as does a kind
// that does not page.
QList<WidgetKind> pagesOf(WidgetKind first)
{
    // Pointers into the constant table, so sorting moves addresses and copies no descriptors.
    QList<const Descriptor *> rows;
    for (const Descriptor &d : kKinds)
        if (d.pageOf == first)
            rows.append(&d);
    // Sorts by page index, so the result does not depend on where later pages stand in the enum.
    // Rows with the same index would keep their declaration order.
    std::stable_sort(rows.begin(), rows.end(), [](const Descriptor *a, const Descriptor *b) { return a->page < b->page; });
    QList<WidgetKind> kinds;
    for (const Descriptor *d : rows)
        kinds.append(d->kind);
    return kinds;
}

// A list is recognised by its count function, which pagedBy() sets on the first page only. With
// the rows above the result is stocks, then projects.
QList<WidgetKind> pagedLists()
{
    QList<WidgetKind> kinds;
    for (const Descriptor &d : kKinds)
        if (d.paging.count)
            kinds.append(d.kind);
    return kinds;
}

// Returns the first row with that action, so if two rows named the same one, the later would never
// be found. ShowAsk gives ask; an action that no row names gives nothing, since rows without an
// action hold an empty optional.
std::optional<WidgetKind> openedBy(AppAction action)
{
    for (const Descriptor &d : kKinds)
        if (d.action == action)
            return d.kind;
    return std::nullopt;
}

// The first page of a list passes and stands for the whole list. Stocks is offered, stocksPage2 is
// not, and amazon is left out as retired.
bool isOffered(WidgetKind kind)
{
    return !isRetired(kind) && !isExtraPage(kind);
}

// With the rows above, 94 kinds less one retired, three extra stock pages and five extra project
// pages leave 85.
QList<WidgetKind> offered()
{
    QList<WidgetKind> kinds;
    for (const Descriptor &d : kKinds)
        if (isOffered(d.kind))
            kinds.append(d.kind);
    return kinds;
}

// An empty string means there is no view to build, and viewArguments() uses the same test.
QString component(WidgetKind kind)
{
    const Descriptor &d = descriptor(kind);
    // Retirement wins over a component, so adding retire() to a row is enough to hide its view
    // even if view() stays in place.
    return d.retired || !d.component ? QString() : QString::fromLatin1(d.component);
}

// Lets kinds share one QML type and differ only in properties. The stocksPage3 row gives compact =
// false and page = 2, and analogClockLightSmall gives dark = false and showsDate = false.
QVariantMap viewArguments(WidgetKind kind)
{
    const Descriptor &d = descriptor(kind);
    QVariantMap map;
    // Without a view there is nothing to set properties on, so a page index is left out as well.
    if (component(kind).isEmpty())
        return map;
    // The array has two slots whatever the row uses. An unused slot is known by its null name,
    // because its value is a default false that looks like a real argument.
    for (const ViewArgument &argument : d.arguments) {
        if (!argument.name)
            continue;
        // The value holds one of three types, and the visitor is compiled once for each. Text
        // becomes a QString, while a Boolean or a number goes into the QVariant with its own type.
        map.insert(QString::fromLatin1(argument.name),
                   std::visit([](auto value) {
                       if constexpr (std::is_same_v<decltype(value), const char *>)
                           return QVariant(QString::fromLatin1(value));
                       else
                           return QVariant(value);
                   }, argument.value));
    }
    // The pages of one list share a view and differ in their index.
    if (d.pageOf)
        map.insert(QStringLiteral("page"), d.page);
    // The page was inserted last, so an argument that a row itself named "page" would be replaced
    // by the index.
    return map;
}

// Compares both service slots. An empty slot equals no service, so a kind that needs none answers
// false for each key.
bool needs(WidgetKind kind, ServiceKey service)
{
    const auto &services = descriptor(kind).services;
    return std::find(services.begin(), services.end(), service) != services.end();
}

// Gives weather, hourlyForecast, wind, sunriseSunset, daytime, night and uvIndex for the weather
// service. A service that no row needs gives an empty list.
QList<WidgetKind> needing(ServiceKey service)
{
    QList<WidgetKind> kinds;
    for (const Descriptor &d : kKinds)
        if (needs(d.kind, service))
            kinds.append(d.kind);
    return kinds;
}

// Shares its name with the overload for kinds, and the type of the argument decides which table is
// read. The context here is "WidgetCategory", so a word used for both a kind and a category can be
// translated separately.
QString title(WidgetCategory category)
{
    return QCoreApplication::translate("WidgetCategory", info(category).title);
}

QString symbol(WidgetCategory category)
{
    return QString::fromLatin1(info(category).symbol);
}

} // namespace WidgetKinds
