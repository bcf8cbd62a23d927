#include "Settings/PendingServices.h"

#include <QCoreApplication>

namespace PendingServices {

std::optional<QSizeF> barUnscaledSize()
{
    return std::nullopt;
}

double barMaxScale()
{
    return 1.3;
}

QVariantList languages()
{
    return {QVariantMap{{QStringLiteral("id"), QString()},
                        {QStringLiteral("title"), QCoreApplication::translate("AppLanguage", "System Default")}}};
}

QString currentLanguage()
{
    return {};
}

void applyLanguage(const QString &)
{
}

void relaunch()
{
}

bool focusTimerRunning()
{
    return false;
}

void resetFocusTimer()
{
}

bool remindersAccessGranted()
{
    return false;
}

QVariantList reminderLists()
{
    return {};
}

void parcelKeyChanged()
{
}

void seventeenTrackKeyChanged()
{
}

void searchStocks(const QString &, std::function<void(QVariantList)> done)
{
    if (done)
        done({});
}

QVariantList stockQuotes()
{
    return {};
}

void refreshStocks()
{
}

} // namespace PendingServices
