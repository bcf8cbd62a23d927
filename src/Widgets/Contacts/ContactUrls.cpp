/*
 * Builds encoded addresses for phone, message and mail handlers. Each function encodes its values
 * first, joins them with literal separators, and has build() parse the finished bytes strictly, so
 * malformed text gives an invalid QUrl that callers can test for.
 */
#include "Widgets/Contacts/ContactUrls.h"

#include <QRegularExpression>
#include <QStringList>

namespace ContactUrls {

namespace {

QByteArray encoded(const QString &text, const QByteArray &keep = {})
{
    return QUrl::toPercentEncoding(text, keep);
}

QUrl build(const QByteArray &text)
{
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

QString withLineBreaks(const QString &text, const QString &lineBreak)
{
    // The pair comes first in the pattern so that CR LF counts as one break and not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n]"));
    QString out = text;
    return out.replace(breaks, lineBreak);
}

} // namespace

QUrl tel(const QString &number)
{
    // The plus sign is kept as it is; encoding would make it "%2B".
    return build("tel:" + encoded(number, "+"));
}

QUrl faceTime(const QString &number)
{
    // Not "facetime://": QUrl would read the digits as a host and rewrite them as an IPv4
    // address.
    return build("facetime:" + encoded(number, "+"));
}

QUrl sms(const QString &number, const QString &body)
{
    QByteArray text = "sms:" + encoded(number, "+");
    if (!body.isEmpty())
        text += "?body=" + encoded(body);
    return build(text);
}

QUrl mailto(const QString &address, const QString &subject, const QString &body)
{
    QByteArray text = "mailto:" + encoded(address, "@");
    QList<QByteArray> fields;
    if (!subject.isEmpty())
        fields.append("subject=" + encoded(withLineBreaks(subject, QStringLiteral(" "))));
    if (!body.isEmpty())
        fields.append("body=" + encoded(withLineBreaks(body, QStringLiteral("\r\n"))));
    // The separators are added after encoding: subject "Hi" and body "A&B" give
    // "?subject=Hi&body=A%26B".
    if (!fields.isEmpty())
        text += '?' + fields.join('&');
    return build(text);
}

} // namespace ContactUrls
