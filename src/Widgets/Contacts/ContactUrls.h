#pragma once

#include <QString>
#include <QUrl>

// Addresses that hand a call, a text or a mail to the desktop's handler. Everything put into
// them is percent-encoded, so "?", "&" and "#" in an address or a number add no fields.
namespace ContactUrls {

QUrl tel(const QString &number);
QUrl faceTime(const QString &number);
// RFC 5724; the body is left out when empty.
QUrl sms(const QString &number, const QString &body = {});
// RFC 6068. Line breaks in the subject become spaces (a header has one line); in the body
// they become CR LF.
QUrl mailto(const QString &address, const QString &subject = {}, const QString &body = {});

} // namespace ContactUrls
