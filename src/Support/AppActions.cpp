#include "Support/AppActions.h"

#include "Support/AppNotifications.h"
#include "Support/BarVisibility.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>

namespace AppActions {

namespace {

std::function<void(const QString &)> &settingsOpener()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

BarVisibility *barOrShared(BarVisibility *bar)
{
    return bar ? bar : BarVisibility::shared();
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
        openWidget(WidgetKind::quick, bar);
        return;
    case AppAction::ShowAsk:
        openWidget(WidgetKind::ask, bar);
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
    QTimer::singleShot(openDelay, &AppNotifications::shared(),
                       [kind] { AppNotifications::shared().postOpenWidget(kind); });
}

void setOpenSettings(std::function<void(const QString &page)> handler)
{
    settingsOpener() = std::move(handler);
}

void openSettings(const QString &page)
{
    if (settingsOpener())
        settingsOpener()(page);
}

} // namespace AppActions
