#include "Settings/WidgetOptionsModel.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSet>
#include <QUrl>

#include <algorithm>

#include "Platform/CommandRunner.h"
#include "Platform/FocusHook.h"
#include "Preferences.h"
#include "Support/ReorderList.h"
#include "Platform/CommandRunner.h"
#include "Platform/OffThread.h"
#include "WidgetKind.h"
#include "Widgets/Calendar/EventKitService.h"
#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"
#include "Widgets/FocusTimer/FocusTimer.h"
#include "Widgets/FocusTimer/FocusTimerPrefs.h"
#include "Widgets/Mail/MailSource.h"

WidgetOptionsModel::WidgetOptionsModel(QObject *parent)
    : QObject(parent)
{
    Preferences &prefs = Preferences::shared();
    connect(&prefs, &Preferences::activeWidgetsChanged, this, &WidgetOptionsModel::rowsChanged);
    // The reminders-list picker follows the calendar service's access and lists.
    EventKitService &calendars = EventKitService::shared();
    connect(&calendars, &EventKitService::remindersAccessChanged, this, &WidgetOptionsModel::remindersChanged);
    connect(&calendars.store(), &CalendarStore::changed, this, &WidgetOptionsModel::remindersChanged);
    // A new default length shows on an idle or paused timer at once; a running one is left alone.
    connect(&FocusTimerPrefs::shared(), &FocusTimerPrefs::focusMinutesChanged, this, [] {
        if (!FocusTimer::shared().isRunning())
            FocusTimer::shared().reset();
    });
}

QVariantList WidgetOptionsModel::rows() const
{
    QVariantList list;
    for (WidgetKind kind : Preferences::shared().activeWidgets()) {
        QString caption;
        if (WidgetKinds::isExtraPage(kind) && WidgetKinds::stockPage(kind))
            caption = tr("Follows your stocks");
        else if (WidgetKinds::isExtraPage(kind) && WidgetKinds::projectPage(kind))
            caption = tr("Follows your unfinished projects");
        list.append(QVariantMap{{QStringLiteral("kind"), rawValue(kind)},
                                {QStringLiteral("title"), WidgetKinds::title(kind)},
                                {QStringLiteral("symbol"), WidgetKinds::symbol(kind)},
                                {QStringLiteral("caption"), caption}});
    }
    return list;
}

double WidgetOptionsModel::listHeightFor(int rows)
{
    return std::min(rows * 30.0 + 12, 260.0);
}

double WidgetOptionsModel::listHeight() const
{
    return listHeightFor(int(Preferences::shared().activeWidgets().size()));
}

QList<WidgetKind> WidgetOptionsModel::orderAfterMove(const QList<WidgetKind> &active,
                                                     const QList<WidgetKind> &stored,
                                                     const QList<int> &sources, int destination)
{
    QList<WidgetKind> order = reorderedList(active, sources, destination);
    const QSet<WidgetKind> moved(order.cbegin(), order.cend());
    for (WidgetKind kind : stored) {
        if (!moved.contains(kind))
            order.append(kind);
    }
    return order;
}

void WidgetOptionsModel::move(const QList<int> &sources, int destination)
{
    Preferences &prefs = Preferences::shared();
    prefs.setWidgetOrder(orderAfterMove(prefs.activeWidgets(), prefs.widgetOrder(), sources, destination));
}

void WidgetOptionsModel::remove(const QString &kind)
{
    Preferences::shared().toggleWidgetNamed(kind);
}

QString WidgetOptionsModel::shortcutStatusFor(const QStringList &available, const QString &onName,
                                              const QString &offName)
{
    QStringList missing;
    for (const QString &name : {onName, offName}) {
        if (!available.contains(name))
            missing.append(name);
    }
    if (missing.isEmpty())
        return tr("✓ Both hooks found");
    //: %1 is a list of hook file names.
    return tr("Missing: %1").arg(missing.join(QStringLiteral(", ")));
}

void WidgetOptionsModel::checkShortcuts()
{
    FocusHook::shared().list(this, [this](const QStringList &available) {
        const FocusTimerPrefs &prefs = FocusTimerPrefs::shared();
        m_shortcutStatus = shortcutStatusFor(available, prefs.focusOnShortcut(), prefs.focusOffShortcut());
        emit shortcutStatusChanged();
    });
}

void WidgetOptionsModel::openHooksFolder()
{
    // Made on first use, off the main thread, then shown.
    offThread([] {
        const QString folder = DesktopFocusHook().ensureFolder();
        if (!folder.isEmpty())
            onMainThread([folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
    });
}

bool WidgetOptionsModel::remindersListsAvailable() const
{
    const EventKitService &service = EventKitService::shared();
    return service.remindersAccess() == EventKitService::granted && !service.reminderLists().isEmpty();
}

QVariantList WidgetOptionsModel::reminderLists() const
{
    return EventKitService::shared().reminderLists();
}

namespace {

// One choice of a picker.
QVariantMap option(const QString &text, int value)
{
    return QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("value"), value}};
}

} // namespace

QVariantList WidgetOptionsModel::deliverySources() const
{
    return {option(tr("Not chosen yet"), -1),
            option(tr("Parcel (Premium)"), int(DeliverySource::parcel)),
            option(tr("17TRACK"), int(DeliverySource::seventeenTrack)),
            option(tr("Just tracking numbers"), int(DeliverySource::manual))};
}

QVariantList WidgetOptionsModel::mailSources() const
{
    return {option(tr("The first one set up"), -1),
            option(tr("Evolution"), int(MailSource::evolution)),
            option(tr("Thunderbird"), int(MailSource::thunderbird)),
            option(tr("notmuch"), int(MailSource::notmuch)),
            option(tr("Maildir"), int(MailSource::maildir))};
}

void WidgetOptionsModel::parcelKeyChanged()
{
    ParcelService::shared().keyChanged();
}

void WidgetOptionsModel::seventeenTrackKeyChanged()
{
    SeventeenTrackService::shared().keyChanged();
}
