#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#include "Platform/CalendarStore.h"

// The video-meeting link of an event, and the name of its service.
namespace MeetingLink {

// The first meeting link in the event's URL, location or notes, in that order; a match that is
// no valid URL is passed over for the next.
std::optional<QUrl> find(const CalendarEvent &event);
// The link searched for in one text.
std::optional<QUrl> findIn(const QString &text);
// "Zoom", "Google Meet", "Teams", "Webex", "FaceTime", or empty for another service.
QString serviceName(const QUrl &url);
// The join action's text: "Join on Zoom", or "Join the meeting" for another service.
QString joinText(const QUrl &url);

} // namespace MeetingLink
