/*
 * Builds a mailto: or sms: link and asks the desktop to open it; success means that a handler
 * opened, not that anything was sent.
 */
#include "Widgets/Contacts/QuickSender.h"

#include <QTimer>

#include "Platform/DesktopApps.h"
#include "Widgets/Contacts/ContactUrls.h"

namespace QuickSender {

namespace {

void open(const QUrl &url, Done done)
{
    if (!url.isValid()) {
        // The zero timer makes even an immediate failure arrive after the caller has returned,
        // through the thread's event loop.
        QTimer::singleShot(0, [done] { done(false); });
        return;
    }
    DesktopApps::shared().openUrl(url, [done](DesktopApps::Result result) {
        done(result == DesktopApps::Result::Opened);
    });
}

} // namespace

void sendEmail(const QString &address, const QString &subject, const QString &body, Done done)
{
    open(ContactUrls::mailto(address, subject, body), std::move(done));
}

void sendMessage(const QString &handle, const QString &text, Done done)
{
    if (handle.contains(QLatin1Char('@'))) {
        QTimer::singleShot(0, [done] { done(false); });
        return;
    }
    open(ContactUrls::sms(handle, text), std::move(done));
}

} // namespace QuickSender
