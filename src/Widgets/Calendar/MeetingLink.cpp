#include "Widgets/Calendar/MeetingLink.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace MeetingLink {

namespace {

// The scheme, a run without white space, angle brackets or quotes, one of the services' meeting
// paths, and the rest of that run.
const QRegularExpression &pattern()
{
    static const QRegularExpression re(
        QStringLiteral(R"(https?://[^\s<>"']*(?:zoom\.us/(?:j|my)/|meet\.google\.com/|teams\.microsoft\.com/l/meetup-join|teams\.live\.com/meet|webex\.com/|facetime\.apple\.com/join)[^\s<>"']*)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// The first match in the text that makes a valid link.
std::optional<QUrl> match(const QString &text)
{
    QRegularExpressionMatchIterator matches = pattern().globalMatch(text);
    while (matches.hasNext()) {
        const QUrl url(matches.next().captured(0), QUrl::StrictMode);
        if (url.isValid() && !url.host().isEmpty())
            return url;
    }
    return std::nullopt;
}

} // namespace

std::optional<QUrl> findIn(const QString &text)
{
    return match(text);
}

std::optional<QUrl> find(const CalendarEvent &event)
{
    QList<QString> candidates;
    if (!event.url.isEmpty())
        candidates.append(event.url.toString());
    if (event.location)
        candidates.append(*event.location);
    if (event.notes)
        candidates.append(*event.notes);
    for (const QString &text : std::as_const(candidates)) {
        // A candidate whose match is no valid link (a broken URL field) leaves the others.
        if (std::optional<QUrl> found = match(text))
            return found;
    }
    return std::nullopt;
}

QString serviceName(const QUrl &url)
{
    const QString host = url.host().toLower();
    if (host.contains(QLatin1String("zoom")))
        return QStringLiteral("Zoom");
    if (host.contains(QLatin1String("meet.google")))
        return QStringLiteral("Google Meet");
    if (host.contains(QLatin1String("teams")))
        return QStringLiteral("Teams");
    if (host.contains(QLatin1String("webex")))
        return QStringLiteral("Webex");
    if (host.contains(QLatin1String("facetime")))
        return QStringLiteral("FaceTime");
    return QString();
}

QString joinText(const QUrl &url)
{
    const QString service = serviceName(url);
    if (service.isEmpty())
        return QCoreApplication::translate("MeetingLink", "Join the meeting");
    //: %1 is the name of a video-meeting service, such as Zoom or Teams.
    return QCoreApplication::translate("MeetingLink", "Join on %1").arg(service);
}

} // namespace MeetingLink
