#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The enumerations the settings store holds for the bar. Every raw value is the case name, which
// is the persistent identifier in the settings files, layout profiles and the open-widget
// request. A family's own enumerations live with it, each in a namespace of its own (see below).
namespace Tamsel {
Q_NAMESPACE
QML_NAMED_ELEMENT(Enums)

// Declaration order is the default order of the bar and of the catalogue. Each case has its
// descriptor row, in the same order, in WidgetKind.cpp.
enum class WidgetKind {
    clock,
    worldClock,
    weather,
    calendar,
    stocks,
    crypto,
    converter,
    apps,
    system,
    network,
    devices,
    toggles,
    pomodoro,
    todos,
    reminders,
    notes,
    quick,
    ask,
    amazon,
    downloads,
    shelf,
    colorPicker,
    clipboard,
    nowPlaying,
    yearProgress,
    monthProgress,
    dayProgress,
    water,
    screenshot,
    photos,
    micMute,
    storage,
    ascii,
    projects,
    stopwatch,
    voiceMemo,
    emoji,
    audioOutput,
    webSearch,
    fileSearch,
    appSwitcher,
    bookmarks,
    hourlyForecast,
    wind,
    sunriseSunset,
    cpuChart,
    ramChart,
    networkChart,
    week,
    agenda,
    nextMeeting,
    mail,
    contact,
    stocksCompact,
    flipClock,
    analogClockLight,
    analogClockDark,
    download,
    upload,
    mirroring,
    countdown,
    habits,
    moonPhase,
    qrCode,
    batteryHealth,
    keepAwake,
    airpods,
    translate,
    aiUsage,
    stocksPage2,
    stocksPage3,
    stocksPage4,
    date,
    events,
    analogClockLightSmall,
    analogClockDarkSmall,
    dayPlan,
    agendaList,
    deliveries,
    yourYear,
    projectsPage2,
    projectsPage3,
    projectsPage4,
    projectsPage5,
    projectsPage6,
    daytime,
    night,
    uvIndex,
    ipAddress,
    holidays,
    siteStatus,
    devTools,
    drinks,
    vpn
};
Q_ENUM_NS(WidgetKind)

enum class DockPlacement { aboveDock, bottomEdge, top, left, right, free, freeform };
Q_ENUM_NS(DockPlacement)

enum class DockStyle { dark, glass, light, liquidGlass };
Q_ENUM_NS(DockStyle)

enum class AccentChoice { blue, purple, pink, orange, green, graphite };
Q_ENUM_NS(AccentChoice)

enum class BarOverflow { shrink, scroll };
Q_ENUM_NS(BarOverflow)

} // namespace Tamsel

// The gallery categories share case names with widget kinds (calendar, weather, system), so
// they live apart: QML registers a namespace's enum cases unscoped too, and they would clash.
namespace TamselCategories {
Q_NAMESPACE
QML_NAMED_ELEMENT(Categories)

enum class WidgetCategory { clocks, calendar, productivity, weather, markets, system, media, tools };
Q_ENUM_NS(WidgetCategory)

} // namespace TamselCategories

using TamselCategories::WidgetCategory;
using Tamsel::AccentChoice;
using Tamsel::BarOverflow;
using Tamsel::DockPlacement;
using Tamsel::DockStyle;
using Tamsel::WidgetKind;

// The case name of any of these enumerations.
template <typename E>
QString rawValue(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

// The case of that exact name (case-sensitive), or nothing.
template <typename E>
std::optional<E> fromRawValue(const QString &raw)
{
    if (raw.isEmpty() || raw.contains(QLatin1Char(':')))
        return std::nullopt;
    bool ok = false;
    const int v = QMetaEnum::fromType<E>().keyToValue(raw.toLatin1().constData(), &ok);
    if (!ok)
        return std::nullopt;
    return E(v);
}

// Every case in declaration order.
template <typename E>
QList<E> allCases()
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    QList<E> cases;
    cases.reserve(meta.keyCount());
    for (int i = 0; i < meta.keyCount(); ++i)
        cases.append(E(meta.value(i)));
    return cases;
}
