#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// What the settings pages ask of services that other parts of the program provide and that
// are not built yet. Each call does nothing (or answers "nothing known") until its service
// lands and the call is pointed at it.
namespace PendingServices {

// Focus timer: whether it runs (it has an end date), and its reset to the configured length.
bool focusTimerRunning();
void resetFocusTimer();

// Reminders: whether access is granted, and the reminders lists as {title, id}.
bool remindersAccessGranted();
QVariantList reminderLists();

// Notifications: calendar access for meeting reminders.
void requestCalendarAccess();

// Parcel services: a key was stored or removed.
void parcelKeyChanged();
void seventeenTrackKeyChanged();

// Stock symbol search: at most 6 matches {symbol, name, exchange}; nothing when unavailable.
void searchStocks(const QString &text, std::function<void(QVariantList)> done);
// Live quotes {symbol, priceText, changePercent} of the watched symbols, and their refresh.
QVariantList stockQuotes();
void refreshStocks();

} // namespace PendingServices
