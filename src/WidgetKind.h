#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>
#include <span>
#include <variant>

#include "Enums.h"
#include "Support/AppActions.h"

class UserDefaults;

// The long-lived services a kind can need. A service names its key once, and its gate opens
// for exactly the kinds whose rows need that key.
enum class ServiceKey {
    weather,
    calendar,
    reminders,
    stocks,
    crypto,
    apps,
    systemStats,
    networkSpeed,
    deviceBatteries,
    quickToggles,
    downloads,
    clipboard,
    nowPlaying,
    water,
    recentPhotos,
    mic,
    voiceMemo,
    audioOutputs,
    headphones,
    aiUsage,
    mail,
    deliveries,
    networkInfo,
    holidays,
    siteMonitor,
    vpn,
};

// The catalogue of widget kinds: one descriptor per kind, read by the bar, the gallery, the
// settings, the snapshots and the services. A new kind is a case in Enums.h and a row in
// WidgetKind.cpp; the build fails when the two disagree.
namespace WidgetKinds {

// How many pages a paged list fills, read from the setting that holds the list: the first
// page's row names the key and the family's count, and what the list's later pages follow.
struct Paging
{
    const char *key = nullptr;
    int (*count)(UserDefaults &defaults) = nullptr;
    const char *caption = nullptr;  // marked in the "WidgetOptionsModel" context
};

// One initial property of a kind's view: a Boolean, a whole number or a case name.
struct ViewArgument
{
    const char *name = nullptr;
    std::variant<bool, int, const char *> value;
};

struct Descriptor
{
    WidgetKind kind;
    const char *title;  // English; translated unless `translated` is off
    const char *symbol; // system symbol name, mapped to a glyph by the icon table
    WidgetCategory category;
    // The QML type of the module that shows the kind, and its initial properties.
    const char *component = nullptr;
    std::array<ViewArgument, 2> arguments{};
    // The services that must run while the kind is on the bar.
    std::array<std::optional<ServiceKey>, 2> services{};
    // Kinds that page through one list (stocks, projects): the first page's kind and this index;
    // the first page also says how many pages the list fills.
    std::optional<WidgetKind> pageOf;
    int page = 0;
    Paging paging{};
    // The app action (a hot key, the command line) that opens this kind's panel.
    std::optional<AppAction> action;
    // A kind no longer offered: its saved id still loads, but it is never shown.
    bool retired = false;
    bool translated = true;

    constexpr Descriptor view(const char *type, ViewArgument a = {}, ViewArgument b = {}) const
    {
        Descriptor d = *this;
        d.component = type;
        d.arguments = {a, b};
        return d;
    }
    constexpr Descriptor needs(ServiceKey service, std::optional<ServiceKey> other = std::nullopt) const
    {
        Descriptor d = *this;
        d.services = {service, other};
        return d;
    }
    constexpr Descriptor pagedBy(const char *key, int (*count)(UserDefaults &), const char *caption) const
    {
        Descriptor d = *this;
        d.paging = {key, count, caption};
        return d;
    }
    constexpr Descriptor opensOn(AppAction action) const
    {
        Descriptor d = *this;
        d.action = action;
        return d;
    }
    constexpr Descriptor pages(WidgetKind first, int index) const
    {
        Descriptor d = *this;
        d.pageOf = first;
        d.page = index;
        return d;
    }
    constexpr Descriptor retire() const
    {
        Descriptor d = *this;
        d.retired = true;
        return d;
    }
    constexpr Descriptor untranslated() const
    {
        Descriptor d = *this;
        d.translated = false;
        return d;
    }
};

// Every kind once, in declaration order.
std::span<const Descriptor> all();
const Descriptor &descriptor(WidgetKind kind);

QString title(WidgetKind kind);   // localized, but "AirPods" and "VPN"
QString symbol(WidgetKind kind);
WidgetCategory category(WidgetKind kind);
bool isRetired(WidgetKind kind);

// Index among stocks, stocksPage2...4 / projects, projectsPage2...6; nothing for other kinds.
std::optional<int> stockPage(WidgetKind kind);
std::optional<int> projectPage(WidgetKind kind);
// A page after the first, which the settings store enables by itself.
bool isExtraPage(WidgetKind kind);
// What an extra page follows, for the Widget Options list; empty for every other kind.
QString extraPageCaption(WidgetKind kind);
// The kinds paging through the list that `first` opens, first included, in page order.
QList<WidgetKind> pagesOf(WidgetKind first);
// The first pages of the paged lists.
QList<WidgetKind> pagedLists();
// The kind whose panel the action opens; nothing for actions that open none.
std::optional<WidgetKind> openedBy(AppAction action);

// What the gallery (and the snapshots of every tile) offer: all but retired kinds and extra pages.
bool isOffered(WidgetKind kind);
QList<WidgetKind> offered();

// The view: empty for a kind that builds nothing; arguments as QML properties (case names
// as strings, a paged kind's index as "page").
QString component(WidgetKind kind);
QVariantMap viewArguments(WidgetKind kind);

// Which kinds need the service of that key, in declaration order: the kinds a service's gate
// opens for.
QList<WidgetKind> needing(ServiceKey service);
bool needs(WidgetKind kind, ServiceKey service);

QString title(WidgetCategory category);
QString symbol(WidgetCategory category);

} // namespace WidgetKinds
