/*
 * Names carriers, guesses one from the shape of a tracking number, and builds the web address
 * where a number can be followed. detect() and trackingURL() are independent, so a caller may also
 * pass a carrier chosen by hand. Each address goes through page(), which joins a configured base,
 * a fixed path and a number its caller has already encoded; a carrier without a page of its own
 * gets the universal one.
 */
#include "KnownCarrier.h"

#include <QRegularExpression>

#include "Support/Endpoints.h"

namespace Carriers {

// Brand names are not translated. A value outside the enumeration gives an empty string.
QString name(KnownCarrier carrier)
{
    switch (carrier) {
    case KnownCarrier::amazon: return QStringLiteral("Amazon");
    case KnownCarrier::brt: return QStringLiteral("BRT");
    case KnownCarrier::dhl: return QStringLiteral("DHL");
    case KnownCarrier::fedex: return QStringLiteral("FedEx");
    case KnownCarrier::gls: return QStringLiteral("GLS");
    case KnownCarrier::poste: return QStringLiteral("Poste Italiane");
    case KnownCarrier::sda: return QStringLiteral("SDA");
    case KnownCarrier::tnt: return QStringLiteral("TNT");
    case KnownCarrier::ups: return QStringLiteral("UPS");
    case KnownCarrier::usps: return QStringLiteral("USPS");
    }
    return {};
}

// Returns the first shape that fits the whole number. FedEx, GLS, BRT, SDA and TNT have no shape
// here, so they are never detected, and an unmatched number gives nothing.
std::optional<KnownCarrier> detect(const QString &number)
{
    struct Shape
    {
        QRegularExpression pattern;
        KnownCarrier carrier;
    };
    // Static, so the expressions are built once, at the first call.
    static const Shape shapes[] = {
        {QRegularExpression(QStringLiteral("^1Z[0-9A-Z]{16}$")), KnownCarrier::ups},
        {QRegularExpression(QStringLiteral("^TBA[0-9]{12}$")), KnownCarrier::amazon},
        {QRegularExpression(QStringLiteral("^[A-Z]{2}[0-9]{9}IT$")), KnownCarrier::poste},
        {QRegularExpression(QStringLiteral("^JJD[0-9]{10,}$")), KnownCarrier::dhl},
        {QRegularExpression(QStringLiteral("^[0-9]{10}$")), KnownCarrier::dhl},
        {QRegularExpression(QStringLiteral("^(94|93|92|95)[0-9]{20}$")), KnownCarrier::usps},
    };
    // The patterns know capitals only and are anchored at both ends, so case and outer spaces are
    // removed first: " 1z999aa10123456784 " becomes 1Z plus 16 characters and matches UPS. Spaces
    // inside a number still prevent a match.
    const QString text = number.trimmed().toUpper();
    for (const Shape &shape : shapes) {
        if (shape.pattern.match(text).hasMatch())
            return shape.carrier;
    }
    return std::nullopt;
}

namespace {

// The base address of a row with a path and the already encoded number appended; nothing when
// the result is no valid address.
std::optional<QUrl> page(const char *row, const char *path, const QByteArray &encoded, const char *tail = "")
{
    const QUrl base = Endpoints::base(row);
    if (!base.isValid() || base.isEmpty())
        return std::nullopt;
    // The paths bring their own "?" or "#", so a query or fragment on the base would end up in the
    // middle of the address.
    QByteArray text = base.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment);
    // Every path starts with a slash; a base ending in one would give a double slash.
    while (text.endsWith('/'))
        text.chop(1);
    text += path + encoded + tail;
    // The text is already encoded, so it is parsed as such; "%20" must not be encoded a second
    // time.
    const QUrl url = QUrl::fromEncoded(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace

std::optional<QUrl> trackingURL(KnownCarrier carrier, const QString &number)
{
    // Only RFC 3986's unreserved characters stay as they are, so "&", "=", "/", "?" or "#" in
    // a number can never add a parameter or change the page.
    const QByteArray n = QUrl::toPercentEncoding(number);
    switch (carrier) {
    case KnownCarrier::amazon: return page(Endpoints::carrierAmazon, "/tracking/", n);
    case KnownCarrier::dhl:
        return page(Endpoints::carrierDhl, "/it-it/home/tracking.html?tracking-id=", n, "&submit=1");
    case KnownCarrier::fedex: return page(Endpoints::carrierFedex, "/fedextrack/?trknbr=", n);
    case KnownCarrier::gls: return page(Endpoints::carrierGls, "/IT/it/servizi-online/ricerca-spedizioni?match=", n);
    case KnownCarrier::poste: return page(Endpoints::carrierPoste, "/cerca/index.html#/risultati-spedizioni/", n);
    case KnownCarrier::ups: return page(Endpoints::carrierUps, "/track?tracknum=", n);
    case KnownCarrier::usps: return page(Endpoints::carrierUsps, "/go/TrackConfirmAction?tLabels=", n);
    // These three have no page of their own here and fall through to the universal one.
    case KnownCarrier::brt:
    case KnownCarrier::sda:
    case KnownCarrier::tnt:
        break;
    }
    return universalURL(number);
}

std::optional<QUrl> universalURL(const QString &number)
{
    // Letters and digits only; the page reads the numbers from its fragment.
    const QByteArray n = QUrl::toPercentEncoding(number, QByteArray(), QByteArrayLiteral("-._~"));
    return page(Endpoints::trackingPage, "/en#nums=", n);
}

} // namespace Carriers
