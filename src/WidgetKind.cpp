#include "WidgetKind.h"

#include <QCoreApplication>

#include <array>

namespace {

struct KindInfo
{
    const char *title;
    const char *symbol;
    WidgetCategory category;
    bool localized;
};

// In declaration order of WidgetKind.
constexpr std::array<KindInfo, WidgetKinds::count> kKinds = {{
    {QT_TRANSLATE_NOOP("WidgetKind", "Clock"), "clock", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "World Clocks"), "globe", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Weather"), "cloud.sun", WidgetCategory::weather, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Calendar"), "calendar", WidgetCategory::calendar, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Stocks"), "chart.line.uptrend.xyaxis", WidgetCategory::markets, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Crypto Top 5"), "bitcoinsign.circle", WidgetCategory::markets, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Converter"), "arrow.left.arrow.right", WidgetCategory::markets, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Favorite Apps"), "square.grid.2x2", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "System Stats"), "cpu", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Network Speed"), "network", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Device Batteries"), "iphone", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Quick Toggles"), "switch.2", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Focus Timer"), "timer", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Todos"), "checklist", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Reminders"), "list.bullet.circle", WidgetCategory::calendar, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Quick Note"), "note.text", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Quick Message / Email"), "paperplane", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Ask (on-device AI)"), "sparkles", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Amazon Deliveries"), "shippingbox", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Downloads"), "arrow.down.circle", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "File Shelf"), "tray", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Color Picker"), "eyedropper", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Clipboard History"), "doc.on.clipboard", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Now Playing"), "music.note", WidgetCategory::media, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Year Progress"), "circle.grid.3x3.fill", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Month Progress"), "calendar.day.timeline.left", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Day Progress"), "sun.max", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Drink Water"), "drop", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Screen Capture"), "camera.viewfinder", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Recent Photos"), "photo.on.rectangle", WidgetCategory::media, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Mic Mute"), "mic.slash", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Storage"), "internaldrive", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "ASCII Table"), "textformat.abc", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Projects"), "flag.checkered", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Stopwatch"), "stopwatch", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Voice Memo"), "waveform", WidgetCategory::media, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Emoji"), "face.smiling", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Audio Output"), "hifispeaker", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Web Search"), "magnifyingglass", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Find Files"), "doc.text.magnifyingglass", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "App Switcher"), "square.on.square", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Bookmarks"), "bookmark", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Hourly Forecast"), "clock.badge", WidgetCategory::weather, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Wind"), "wind", WidgetCategory::weather, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Sunrise & Sunset"), "sunrise", WidgetCategory::weather, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "CPU Chart"), "chart.xyaxis.line", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Memory Chart"), "memorychip", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Network Chart"), "chart.line.uptrend.xyaxis", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Week"), "calendar.day.timeline.leading", WidgetCategory::calendar, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Today's Agenda"), "list.bullet.rectangle", WidgetCategory::calendar, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Next Meeting"), "video", WidgetCategory::calendar, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Unread Mail"), "envelope.badge", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Favorite Contact"), "person.crop.circle", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Stocks (Compact)"), "list.number", WidgetCategory::markets, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Flip Clock"), "clock.fill", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Analog Clock (White)"), "clock", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Analog Clock (Black)"), "clock.circle.fill", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Download Speed"), "arrow.down.circle", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Upload Speed"), "arrow.up.circle", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Screen Mirroring"), "rectangle.on.rectangle", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Countdown"), "hourglass", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Habits"), "checkmark.circle", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Moon Phase"), "moonphase.waxing.gibbous", WidgetCategory::weather, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "QR Code"), "qrcode", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Battery Health"), "battery.100percent", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Keep Awake"), "cup.and.saucer", WidgetCategory::system, true},
    {"AirPods", "airpodspro", WidgetCategory::system, false},
    {QT_TRANSLATE_NOOP("WidgetKind", "Translate"), "translate", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "AI Usage"), "gauge.with.dots.needle.50percent", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Stocks 2"), "chart.line.uptrend.xyaxis", WidgetCategory::markets, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Stocks 3"), "chart.line.uptrend.xyaxis", WidgetCategory::markets, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Stocks 4"), "chart.line.uptrend.xyaxis", WidgetCategory::markets, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Date"), "calendar.badge.clock", WidgetCategory::calendar, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Events"), "list.bullet.below.rectangle", WidgetCategory::calendar, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Analog Clock (White, small)"), "clock", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Analog Clock (Black, small)"), "clock.circle.fill", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Day Plan"), "calendar.day.timeline.left", WidgetCategory::calendar, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Today's Agenda (no date)"), "list.bullet", WidgetCategory::calendar, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Deliveries"), "shippingbox", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Your Year"), "birthday.cake", WidgetCategory::clocks, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Project 2"), "flag.checkered", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Project 3"), "flag.checkered", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Project 4"), "flag.checkered", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Project 5"), "flag.checkered", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Project 6"), "flag.checkered", WidgetCategory::productivity, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Daytime"), "sun.horizon", WidgetCategory::weather, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Night"), "moon.stars", WidgetCategory::weather, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "UV Index"), "sun.max.trianglebadge.exclamationmark", WidgetCategory::weather, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "IP Address"), "globe", WidgetCategory::system, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Next Holiday"), "party.popper", WidgetCategory::calendar, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Site Status"), "server.rack", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Dev Tools"), "wrench.and.screwdriver", WidgetCategory::tools, true},
    {QT_TRANSLATE_NOOP("WidgetKind", "Drinks"), "wineglass", WidgetCategory::productivity, true},
    {"VPN", "lock.shield", WidgetCategory::system, false}
}};

struct CategoryInfo
{
    const char *title;
    const char *symbol;
};

constexpr std::array<CategoryInfo, 8> kCategories = {{
    {QT_TRANSLATE_NOOP("WidgetCategory", "Clocks"), "clock"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Calendar"), "calendar"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Productivity"), "checklist"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Weather"), "cloud.sun"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Markets"), "chart.line.uptrend.xyaxis"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "System"), "cpu"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Media"), "music.note"},
    {QT_TRANSLATE_NOOP("WidgetCategory", "Tools & Files"), "wrench.and.screwdriver"},
}};

const KindInfo &info(WidgetKind kind)
{
    return kKinds.at(std::size_t(kind));
}

} // namespace

namespace WidgetKinds {

QString title(WidgetKind kind)
{
    const KindInfo &i = info(kind);
    return i.localized ? QCoreApplication::translate("WidgetKind", i.title) : QString::fromUtf8(i.title);
}

QString symbol(WidgetKind kind)
{
    return QString::fromLatin1(info(kind).symbol);
}

WidgetCategory category(WidgetKind kind)
{
    return info(kind).category;
}

std::optional<int> stockPage(WidgetKind kind)
{
    switch (kind) {
    case WidgetKind::stocks: return 0;
    case WidgetKind::stocksPage2: return 1;
    case WidgetKind::stocksPage3: return 2;
    case WidgetKind::stocksPage4: return 3;
    default: return std::nullopt;
    }
}

std::optional<int> projectPage(WidgetKind kind)
{
    switch (kind) {
    case WidgetKind::projects: return 0;
    case WidgetKind::projectsPage2: return 1;
    case WidgetKind::projectsPage3: return 2;
    case WidgetKind::projectsPage4: return 3;
    case WidgetKind::projectsPage5: return 4;
    case WidgetKind::projectsPage6: return 5;
    default: return std::nullopt;
    }
}

QString title(WidgetCategory category)
{
    return QCoreApplication::translate("WidgetCategory", kCategories.at(std::size_t(category)).title);
}

QString symbol(WidgetCategory category)
{
    return QString::fromLatin1(kCategories.at(std::size_t(category)).symbol);
}

} // namespace WidgetKinds
