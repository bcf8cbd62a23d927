/*
 * Turns an action into calls on the bar or into a notification for the tiles. perform() handles
 * the bar and quitting itself and sends the panel actions through openPanel(), which reports any
 * obstacle and then calls openWidget() regardless. The settings handler lives in one
 * function-local static that setOpenSettings() fills and openSettings() calls.
 */
#include "Support/AppActions.h"

#include "Preferences.h"
#include "Support/AppNotifications.h"
#include "Support/BarVisibility.h"
#include "Support/Notifier.h"
#include "WidgetKind.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <optional>

namespace AppActions {

namespace {

// Built on first use, so the handler can be set whatever order the program's other statics are
// initialised in.
std::function<void(const QString &)> &settingsOpener()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

// The shared bar is looked up at every call rather than kept. The result can be null, so callers
// test it.
BarVisibility *barOrShared(BarVisibility *bar)
{
    return bar ? bar : BarVisibility::shared();
}

void openPanel(AppAction action, BarVisibility *bar)
{
    // The optional is read without a test: an action sent here must have a kind in openedBy().
    const WidgetKind kind = *WidgetKinds::openedBy(action);
    // A key press has nobody to tell but the desktop.
    if (const QString why = whyNothingOpens(action); !why.isEmpty())
        Notifier::shared().post(QStringLiteral("tamsel-not-on-bar"), WidgetKinds::title(kind), why);
    openWidget(kind, bar);
}

} // namespace

void perform(AppAction action, BarVisibility *bar)
{
    switch (action) {
    case AppAction::ShowBar:
        if (BarVisibility *b = barOrShared(bar))
            b->show();
        return;
    case AppAction::ToggleBar:
        if (BarVisibility *b = barOrShared(bar))
            b->toggle();
        return;
    case AppAction::ShowQuickSend:
    case AppAction::ShowAsk:
        openPanel(action, bar);
        return;
    case AppAction::Quit:
        QCoreApplication::quit();
        return;
    }
}

void openWidget(WidgetKind kind, BarVisibility *bar)
{
    if (BarVisibility *b = barOrShared(bar))
        b->show();
    // The kind is captured by value because this function has returned by the time the timer
    // fires.
    QTimer::singleShot(openDelay, &AppNotifications::shared(),
                       [kind] { AppNotifications::shared().postOpenWidget(kind); });
}

QString whyNothingOpens(AppAction action)
{
    const std::optional<WidgetKind> kind = WidgetKinds::openedBy(action);
    // An action that has no widget also gives the empty answer, as nothing stands in its way.
    if (!kind || Preferences::shared().enabledWidgets().contains(*kind))
        return {};
    //: %1 is a widget's name, such as Quick Send or Ask
    return QCoreApplication::translate("AppActions",
                                       "%1 is not on the bar, so its panel cannot open. Add it to the bar in "
                                       "Settings, under Widgets.")
        .arg(WidgetKinds::title(*kind));
}

void setOpenSettings(std::function<void(const QString &page)> handler)
{
    settingsOpener() = std::move(handler);
}

void openSettings(const QString &page)
{
    // Calling an empty std::function would throw, so the request is dropped until a handler is
    // set.
    if (settingsOpener())
        settingsOpener()(page);
}

} // namespace AppActions
