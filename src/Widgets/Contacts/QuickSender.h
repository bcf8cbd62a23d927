#pragma once

#include <QString>

#include <functional>

// Hands a mail or a text message to the desktop's program for it (the default handler of
// mailto: or sms:), filled in; the user sends it from there. Linux has no service that sends
// on our behalf. `done` gets whether a handler started; it runs later on the calling thread.
namespace QuickSender {

using Done = std::function<void(bool)>;

void sendEmail(const QString &address, const QString &subject, const QString &body, Done done);
// Text messages go to phone numbers; an address fails at once.
void sendMessage(const QString &handle, const QString &text, Done done);

} // namespace QuickSender
