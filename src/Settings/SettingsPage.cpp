#include "Settings/SettingsPage.h"

#include <QCoreApplication>

namespace SettingsPages {

namespace {

// Not named tr: lupdate skips marked texts inside a call of that name.
QString translated(const char *text)
{
    return QCoreApplication::translate("SettingsPage", text);
}

// One row per page: the view that draws it. A page whose view is not there yet has no file
// and shows its header only. Then the sections the widget families add to shared pages.
constexpr View kViews[] = {
    {SettingsPage::general, "Settings/GeneralSettings.qml", false},
    {SettingsPage::appearance, "Settings/AppearanceSettings.qml", false},
    {SettingsPage::widgets, "Settings/WidgetGalleryPage.qml", false},
    {SettingsPage::widgetOptions, "Settings/WidgetOptionsSettings.qml", false},
    {SettingsPage::apps, "Widgets/Apps/AppsSettings.qml", true},
    {SettingsPage::profiles, "Settings/ProfilesSettings.qml", true},
    {SettingsPage::markets, "Widgets/Markets/MarketsSettings.qml", false},
    {SettingsPage::aiUsage, "Widgets/AIUsage/AIUsageSettings.qml", false},
    {SettingsPage::notifications, "Settings/NotificationsSettings.qml", false},
    {SettingsPage::about, "Settings/AboutSettings.qml", false},
    {SettingsPage::widgetOptions, "Widgets/FocusTimer/FocusTimerOptions.qml", false, View::section},
    {SettingsPage::widgetOptions, "Widgets/Deliveries/DeliveriesOptions.qml", false, View::section},
    {SettingsPage::widgetOptions, "Widgets/Mail/MailOptions.qml", false, View::section},
};

QUrl moduleUrl(const char *file)
{
    if (!file || !*file)
        return {};
    return QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/") + QString::fromLatin1(file));
}

} // namespace

std::optional<SettingsPage> fromRawValue(const QString &raw)
{
    return ::fromRawValue<SettingsPage>(raw);
}

QString title(SettingsPage page)
{
    switch (page) {
    case SettingsPage::general: return translated(QT_TRANSLATE_NOOP("SettingsPage", "General"));
    case SettingsPage::appearance: return translated(QT_TRANSLATE_NOOP("SettingsPage", "Appearance"));
    case SettingsPage::widgets: return translated(QT_TRANSLATE_NOOP("SettingsPage", "Widgets"));
    case SettingsPage::widgetOptions: return translated(QT_TRANSLATE_NOOP("SettingsPage", "Widget Options"));
    case SettingsPage::apps: return translated(QT_TRANSLATE_NOOP("SettingsPage", "Favorite Apps"));
    case SettingsPage::profiles: return translated(QT_TRANSLATE_NOOP("SettingsPage", "Profiles"));
    case SettingsPage::markets: return translated(QT_TRANSLATE_NOOP("SettingsPage", "Markets"));
    case SettingsPage::aiUsage: return translated(QT_TRANSLATE_NOOP("SettingsPage", "AI Usage"));
    case SettingsPage::notifications: return translated(QT_TRANSLATE_NOOP("SettingsPage", "Notifications"));
    case SettingsPage::about: return translated(QT_TRANSLATE_NOOP("SettingsPage", "About"));
    }
    return {};
}

QString subtitle(SettingsPage page)
{
    switch (page) {
    case SettingsPage::general:
        return translated(QT_TRANSLATE_NOOP("SettingsPage", "Startup, where the bar sits, and keyboard shortcuts."));
    case SettingsPage::appearance:
        return translated(QT_TRANSLATE_NOOP("SettingsPage", "Style, accent color and size of the bar."));
    case SettingsPage::widgets:
        return translated(QT_TRANSLATE_NOOP("SettingsPage", "Click a widget to add it to your bar or remove it."));
    case SettingsPage::widgetOptions:
        return translated(QT_TRANSLATE_NOOP("SettingsPage", "The order of your widgets, and their settings."));
    case SettingsPage::apps:
        return translated(QT_TRANSLATE_NOOP("SettingsPage", "The apps in the Favorite Apps widget."));
    case SettingsPage::profiles:
        return translated(QT_TRANSLATE_NOOP("SettingsPage", "Different sets of widgets for work, home or travel."));
    case SettingsPage::markets:
        return translated(QT_TRANSLATE_NOOP("SettingsPage", "Stocks and crypto data sources."));
    case SettingsPage::aiUsage:
        return translated(QT_TRANSLATE_NOOP("SettingsPage", "Plan limits and API spending for your AI tools."));
    case SettingsPage::notifications:
        return translated(QT_TRANSLATE_NOOP("SettingsPage", "Meeting, water and battery reminders."));
    case SettingsPage::about:
        return translated(QT_TRANSLATE_NOOP("SettingsPage", "Version, help and data sources."));
    }
    return {};
}

QString symbol(SettingsPage page)
{
    switch (page) {
    case SettingsPage::general: return QStringLiteral("gearshape.fill");
    case SettingsPage::appearance: return QStringLiteral("paintbrush.fill");
    case SettingsPage::widgets: return QStringLiteral("square.grid.2x2.fill");
    case SettingsPage::widgetOptions: return QStringLiteral("slider.horizontal.3");
    case SettingsPage::apps: return QStringLiteral("app.badge.fill");
    case SettingsPage::profiles: return QStringLiteral("rectangle.stack.fill");
    case SettingsPage::markets: return QStringLiteral("chart.line.uptrend.xyaxis");
    case SettingsPage::aiUsage: return QStringLiteral("sparkles");
    case SettingsPage::notifications: return QStringLiteral("bell.badge.fill");
    case SettingsPage::about: return QStringLiteral("info.circle.fill");
    }
    return {};
}

QColor color(SettingsPage page)
{
    // The system colours of the same names.
    switch (page) {
    case SettingsPage::general:
    case SettingsPage::about: return QColor(0x8E, 0x8E, 0x93);        // gray
    case SettingsPage::appearance: return QColor(0xAF, 0x52, 0xDE);   // purple
    case SettingsPage::widgets: return QColor(0x00, 0x7A, 0xFF);      // blue
    case SettingsPage::widgetOptions: return QColor(0x32, 0xAD, 0xE6); // cyan
    case SettingsPage::apps: return QColor(0x58, 0x56, 0xD6);         // indigo
    case SettingsPage::profiles: return QColor(0x30, 0xB0, 0xC7);     // teal
    case SettingsPage::markets: return QColor(0x34, 0xC7, 0x59);      // green
    case SettingsPage::aiUsage: return QColor(0xFF, 0x2D, 0x55);      // pink
    case SettingsPage::notifications: return QColor(0xFF, 0x3B, 0x30); // red
    }
    return {};
}

std::span<const View> views()
{
    return kViews;
}

const View &view(SettingsPage page)
{
    for (const View &v : kViews) {
        if (v.page == page && v.role == View::wholePage)
            return v;
    }
    return kViews[0];
}

QUrl componentUrl(SettingsPage page)
{
    return moduleUrl(view(page).qmlFile);
}

QList<QUrl> sectionUrls(SettingsPage page)
{
    QList<QUrl> urls;
    for (const View &v : kViews) {
        if (v.page == page && v.role == View::section)
            urls.append(moduleUrl(v.qmlFile));
    }
    return urls;
}

} // namespace SettingsPages
