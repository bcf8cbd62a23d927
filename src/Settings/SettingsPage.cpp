/*
 * Maps each settings page to its view, header texts, icon and added sections, all from one
 * constant table. view finds the page's wholePage row, and title, subtitle, symbol, color and
 * componentUrl each read one field of it; sectionUrls collects the section rows instead. The table
 * holds untranslated texts and relative paths, which translated and moduleUrl turn into usable
 * values at the time of the call.
 */
#include "Settings/SettingsPage.h"

#include <QCoreApplication>

namespace SettingsPages {

namespace {

// Not named tr: lupdate skips marked texts inside a call of that name.
QString translated(const char *text)
{
    // Has to use the same context as the QT_TRANSLATE_NOOP marks in the table. Translating here
    // and not in the table matters because the table is a compile-time constant, built before a
    // translator can be installed.
    return QCoreApplication::translate("SettingsPage", text);
}

// One row per page: the view that draws it. A page whose view is not there yet has no file
// and shows its header only. Then the sections the widget families add to shared pages.
constexpr View kViews[] = {
    {SettingsPage::general, "Settings/GeneralSettings.qml", false, View::wholePage,
     QT_TRANSLATE_NOOP("SettingsPage", "General"),
     QT_TRANSLATE_NOOP("SettingsPage", "Startup, where the bar sits, and keyboard shortcuts."),
     "gearshape.fill", qRgb(0x8E, 0x8E, 0x93)}, // gray
    {SettingsPage::appearance, "Settings/AppearanceSettings.qml", false, View::wholePage,
     QT_TRANSLATE_NOOP("SettingsPage", "Appearance"),
     QT_TRANSLATE_NOOP("SettingsPage", "Style, accent color and size of the bar."),
     "paintbrush.fill", qRgb(0xAF, 0x52, 0xDE)}, // purple
    {SettingsPage::widgets, "Settings/WidgetGalleryPage.qml", false, View::wholePage,
     QT_TRANSLATE_NOOP("SettingsPage", "Widgets"),
     QT_TRANSLATE_NOOP("SettingsPage", "Click a widget to add it to your bar or remove it."),
     "square.grid.2x2.fill", qRgb(0x00, 0x7A, 0xFF)}, // blue
    {SettingsPage::widgetOptions, "Settings/WidgetOptionsSettings.qml", false, View::wholePage,
     QT_TRANSLATE_NOOP("SettingsPage", "Widget Options"),
     QT_TRANSLATE_NOOP("SettingsPage", "The order of your widgets, and their settings."),
     "slider.horizontal.3", qRgb(0x32, 0xAD, 0xE6)}, // cyan
    {SettingsPage::apps, "Widgets/Apps/AppsSettings.qml", true, View::wholePage,
     QT_TRANSLATE_NOOP("SettingsPage", "Favorite Apps"),
     QT_TRANSLATE_NOOP("SettingsPage", "The apps in the Favorite Apps widget."),
     "app.badge.fill", qRgb(0x58, 0x56, 0xD6)}, // indigo
    {SettingsPage::profiles, "Settings/ProfilesSettings.qml", true, View::wholePage,
     QT_TRANSLATE_NOOP("SettingsPage", "Profiles"),
     QT_TRANSLATE_NOOP("SettingsPage", "Different sets of widgets for work, home or travel."),
     "rectangle.stack.fill", qRgb(0x30, 0xB0, 0xC7)}, // teal
    {SettingsPage::markets, "Widgets/Markets/MarketsSettings.qml", false, View::wholePage,
     QT_TRANSLATE_NOOP("SettingsPage", "Markets"),
     QT_TRANSLATE_NOOP("SettingsPage", "Stocks and crypto data sources."),
     "chart.line.uptrend.xyaxis", qRgb(0x34, 0xC7, 0x59)}, // green
    {SettingsPage::aiUsage, "Widgets/AIUsage/AIUsageSettings.qml", false, View::wholePage,
     QT_TRANSLATE_NOOP("SettingsPage", "AI Usage"),
     QT_TRANSLATE_NOOP("SettingsPage", "Plan limits and API spending for your AI tools."),
     "sparkles", qRgb(0xFF, 0x2D, 0x55)}, // pink
    {SettingsPage::notifications, "Settings/NotificationsSettings.qml", false, View::wholePage,
     QT_TRANSLATE_NOOP("SettingsPage", "Notifications"),
     QT_TRANSLATE_NOOP("SettingsPage", "Meeting, water and battery reminders."),
     "bell.badge.fill", qRgb(0xFF, 0x3B, 0x30)}, // red
    {SettingsPage::about, "Settings/AboutSettings.qml", false, View::wholePage,
     QT_TRANSLATE_NOOP("SettingsPage", "About"),
     QT_TRANSLATE_NOOP("SettingsPage", "Version, help and data sources."),
     "info.circle.fill", qRgb(0x8E, 0x8E, 0x93)}, // gray
    {SettingsPage::widgetOptions, "Widgets/FocusTimer/FocusTimerOptions.qml", false, View::section},
    {SettingsPage::widgetOptions, "Widgets/Deliveries/DeliveriesOptions.qml", false, View::section},
    {SettingsPage::widgetOptions, "Widgets/Mail/MailOptions.qml", false, View::section},
    {SettingsPage::notifications, "Widgets/Calendar/MeetingRemindersSection.qml", false, View::section},
    {SettingsPage::notifications, "Widgets/Water/WaterRemindersSection.qml", false, View::section},
    {SettingsPage::notifications, "Widgets/Devices/BatteryAlertsSection.qml", false, View::section},
};

QUrl moduleUrl(const char *file)
{
    // A row without a file gives an empty URL; otherwise the bare folder address would come back
    // and look like a view to load.
    if (!file || !*file)
        return {};
    // "Settings/AboutSettings.qml" becomes "qrc:/qt/qml/Tamsel/Settings/AboutSettings.qml". The
    // paths are read as Latin-1, so they must stay within that character set.
    return QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/") + QString::fromLatin1(file));
}

} // namespace

std::optional<SettingsPage> fromRawValue(const QString &raw)
{
    // The leading :: selects the global template. Without it the name would resolve to this
    // function, which takes no template argument, and the call would not compile.
    return ::fromRawValue<SettingsPage>(raw);
}

QString title(SettingsPage page)
{
    // Section rows leave their texts null, but view returns only wholePage rows, so there is a
    // text to look up here.
    return translated(view(page).title);
}

QString subtitle(SettingsPage page)
{
    return translated(view(page).subtitle);
}

QString symbol(SettingsPage page)
{
    return QString::fromLatin1(view(page).symbol);
}

QColor color(SettingsPage page)
{
    return QColor::fromRgb(view(page).color);
}

std::span<const View> views()
{
    // The span points into the constant table, which lives as long as the program, so callers may
    // keep it.
    return kViews;
}

const View &view(SettingsPage page)
{
    for (const View &v : kViews) {
        // The role has to be tested too: widgetOptions, for example, stands in four rows, one
        // wholePage and three sections, and a section has no title, symbol or colour. If a page
        // had two wholePage rows, the first would win.
        if (v.page == page && v.role == View::wholePage)
            return v;
    }
    // A page without a wholePage row falls back to the first row, so General must stay at the top
    // of the table. This also keeps the returned reference valid for whatever value is passed.
    return kViews[0];
}

QUrl componentUrl(SettingsPage page)
{
    return moduleUrl(view(page).qmlFile);
}

QList<QUrl> sectionUrls(SettingsPage page)
{
    QList<QUrl> urls;
    // Table order is display order: notifications yields the Calendar, Water and Devices sections,
    // in that sequence. A page without section rows, such as markets, yields an empty list.
    for (const View &v : kViews) {
        if (v.page == page && v.role == View::section)
            urls.append(moduleUrl(v.qmlFile));
    }
    return urls;
}

} // namespace SettingsPages
