/*
 * Checks the rules beneath the delivery list: how summaries are worded, how carriers are
 * recognised and linked, how the JSON of both services is read, and how dates and status words are
 * converted. No network, event loop or stored preference takes part. Where time matters, the
 * current moment, zone and locale are passed in, so results do not vary with the machine. The
 * readers return an empty optional for a body they cannot accept, which is why the tests assert a
 * result before looking inside it.
 */
#include <gtest/gtest.h>

#include <QTimeZone>
#include <QUrlQuery>

#include "Widgets/Deliveries/KnownCarrier.h"
#include "Widgets/Deliveries/ParcelAnswers.h"
#include "Widgets/Deliveries/ParcelDelivery.h"
#include "Widgets/Deliveries/SeventeenTrackAnswers.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"

namespace {

// The zone is declared before the fixed current time because that value is built from it, and
// globals in one file are initialised in order. The locale fixes the day and month names and their
// order, as in "Wed, 8 May".
const QTimeZone rome("Europe/Rome");
const QLocale british(QLocale::English, QLocale::UnitedKingdom);
// Friday 3 May 2024, 10:00 in Rome.
const QDateTime now(QDate(2024, 5, 3), QTime(10, 0), rome);

// Reads the date and time as Rome wall time and returns seconds since the epoch, as a double
// because that is how an expected timestamp is held. On 3 May, 21:00 here is 19:00 UTC.
double secondsAt(QDate date, QTime time)
{
    return double(QDateTime(date, time, rome).toSecsSinceEpoch());
}

// Every event gets only its text, with date and place absent, since the summary uses nothing else.
// Omitted arguments stay absent, not empty, so a case can tell a missing date from a given one.
ParcelDelivery delivery(qint64 code, std::optional<double> timestamp = {}, std::optional<QString> dateText = {},
                        QStringList events = {})
{
    ParcelDelivery d;
    d.carrierCode = QStringLiteral("dhl");
    d.trackingNumber = QStringLiteral("12345");
    d.statusCode = code;
    d.timestampExpected = timestamp;
    d.dateExpected = dateText;
    for (const QString &e : events)
        d.events.append({e, std::nullopt, std::nullopt});
    return d;
}

// A summary is the state plus at most one detail. A usable timestamp comes first, then the date
// text, then the first event. Delivered, ready for pickup and needs attention stand alone, even
// when dates and events are present.
TEST(ParcelDelivery, SummaryFollowsStateExpectedDateAndFirstEvent)
{
    // Eleven hours after the fixed current time but on the same calendar day, so it reads "today".
    const double today = secondsAt(QDate(2024, 5, 3), QTime(21, 0));
    // Half past midnight in Rome is still the 3rd in UTC: the local calendar decides.
    const double tomorrow = secondsAt(QDate(2024, 5, 4), QTime(0, 30));
    // Five days ahead, beyond today and tomorrow, so the date is written out with its weekday.
    const double nextWeek = secondsAt(QDate(2024, 5, 8), QTime(12, 0));
    const QString hub = QStringLiteral("Left the hub");
    // Codes 9 and -1 have no state and read as in transit. With two events, only the first is
    // shown. A timestamp of 1e300 is ignored, so the date text is used, or the first event if
    // there is no text.
    struct Case
    {
        ParcelDelivery d;
        QString summary;
    } cases[] = {
        {delivery(9), QStringLiteral("In transit")},
        {delivery(-1, {}, {}, {hub}), QStringLiteral("In transit · Left the hub")},
        {delivery(3, today, {}, {hub}), QStringLiteral("Ready for pickup")},
        {delivery(2, {}, {}, {hub, QStringLiteral("Picked up")}), QStringLiteral("In transit · Left the hub")},
        {delivery(2, today, {}, {hub}), QStringLiteral("In transit · today")},
        {delivery(2, tomorrow), QStringLiteral("In transit · tomorrow")},
        {delivery(4, nextWeek), QStringLiteral("Out for delivery · expected Wed, 8 May")},
        {delivery(2, {}, QStringLiteral("Monday"), {hub}), QStringLiteral("In transit · expected Monday")},
        {delivery(0, today, QStringLiteral("Monday"), {hub}), QStringLiteral("Delivered")},
        {delivery(7, {}, {}, {hub}), QStringLiteral("Needs attention")},
        // A timestamp beyond the range of dates counts as absent.
        {delivery(2, 1e300, QStringLiteral("soon")), QStringLiteral("In transit · expected soon")},
        {delivery(2, -1e300, {}, {hub}), QStringLiteral("In transit · Left the hub")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.d.summary(now, rome, british), c.summary) << c.d.statusCode;
}

// state() reports an unknown code as empty, while effectiveState() replaces it with in transit.
// Code that must tell the two apart has to use the first.
TEST(ParcelDelivery, StatesAndIdentity)
{
    EXPECT_FALSE(ParcelDelivery::state(-1));
    EXPECT_FALSE(ParcelDelivery::state(9));
    EXPECT_EQ(ParcelDelivery::state(8), ParcelDelivery::State::infoReceived);
    EXPECT_EQ(delivery(12).effectiveState(), ParcelDelivery::State::inTransit);
    // The id joins carrier code and number, so the same number at two carriers gives two different
    // deliveries.
    EXPECT_EQ(delivery(2).id(), QStringLiteral("dhl|12345"));
}

// Detection ignores surrounding white space and letter case, and needs the whole number to fit a
// shape; a near miss gives no carrier instead of a guess.
TEST(KnownCarrier, DetectsCarriersFromTheNumbersShape)
{
    // Several rows sit right at an edge. Ten digits are DHL but eleven are nothing; 22 digits
    // starting with 94 are USPS but with 91 are not; 1Z needs sixteen more characters, and fifteen
    // are refused. JJD is accepted with ten digits as well as with fifteen.
    struct Case
    {
        const char *number;
        std::optional<KnownCarrier> carrier;
    } cases[] = {
        {"  1z999aa10123456784 \n", KnownCarrier::ups},
        {"TBA123456789012", KnownCarrier::amazon},
        {"RR123456789IT", KnownCarrier::poste},
        {"JJD0123456789", KnownCarrier::dhl},
        {"JJD012345678901234", KnownCarrier::dhl},
        {"1234567890", KnownCarrier::dhl},
        {"9400111899223344556677", KnownCarrier::usps},
        {"9100111899223344556677", std::nullopt},
        {"12345678901", std::nullopt},
        {"1Z999AA1012345678", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Carriers::detect(QString::fromUtf8(c.number)), c.carrier) << c.number;
}

// A number is typed or received text, so it is percent-encoded before it enters an address.
// Otherwise a slash, question mark or hash in it would change which page is opened.
TEST(KnownCarrier, PagesKeepOutsideNumbersInsideTheirPlace)
{
    // The same awkward numbers are tried in a query, a path and a fragment. "ü" becomes %C3%BC,
    // its two UTF-8 bytes. BRT and TNT give the same universal page that is used without a
    // carrier.
    struct Case
    {
        std::optional<KnownCarrier> carrier; // none: the tracking service's page
        const char *number;
        const char *url;
    } cases[] = {
        {KnownCarrier::dhl, "AB 12", "https://www.dhl.com/it-it/home/tracking.html?tracking-id=AB%2012&submit=1"},
        {KnownCarrier::ups, "1Z&x=1", "https://www.ups.com/track?tracknum=1Z%26x%3D1"},
        {KnownCarrier::amazon, "a/b?c#d", "https://track.amazon.it/tracking/a%2Fb%3Fc%23d"},
        {KnownCarrier::poste, "a/b?c#d", "https://www.poste.it/cerca/index.html#/risultati-spedizioni/a%2Fb%3Fc%23d"},
        {KnownCarrier::usps, "ü", "https://tools.usps.com/go/TrackConfirmAction?tLabels=%C3%BC"},
        {KnownCarrier::brt, "AB 12", "https://t.17track.net/en#nums=AB%2012"},
        {KnownCarrier::tnt, "1Z&x=1", "https://t.17track.net/en#nums=1Z%26x%3D1"},
        {std::nullopt, "a/b?c#d", "https://t.17track.net/en#nums=a%2Fb%3Fc%23d"},
        {std::nullopt, "ü", "https://t.17track.net/en#nums=%C3%BC"},
    };
    for (const Case &c : cases) {
        const QString number = QString::fromUtf8(c.number);
        const std::optional<QUrl> url =
            c.carrier ? Carriers::trackingURL(*c.carrier, number) : Carriers::universalURL(number);
        // Both builders return an optional, and the address is dereferenced below.
        ASSERT_TRUE(url) << c.url;
        // The fully encoded form is compared because the default text form of a QUrl may show some
        // escapes decoded, which would hide a missing or doubled encoding.
        EXPECT_EQ(url->toString(QUrl::FullyEncoded), QString::fromUtf8(c.url));
    }
    // The number stays one value of one parameter.
    const QUrlQuery query(*Carriers::trackingURL(KnownCarrier::dhl, QStringLiteral("1&submit=0#x")));
    // Left as it is, the "&" in this number would begin a second submit parameter and the "#"
    // would end the query. Encoded, the number reads back unchanged and submit keeps its single
    // value, 1.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("tracking-id"), QUrl::FullyDecoded), QStringLiteral("1&submit=0#x"));
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("submit")), QStringList{QStringLiteral("1")});
}

// A wrong type or a missing required field makes the whole answer unreadable; no partial list is
// returned. Optional fields may be null, and unknown fields are ignored.
TEST(ParcelAnswers, ListAnswersAreReadStrictly)
{
    // Holds both kinds of tolerated input: null for the expected date and for the event's
    // location, and a field named "extra" that the reader does not know.
    const QByteArray good = R"({"success":true,"deliveries":[{"carrier_code":"dhl","description":"Shoes",
        "status_code":2,"tracking_number":"123","date_expected":null,"timestamp_expected":1714730400,
        "events":[{"event":"Left the hub","date":"3 May","location":null,"extra":1}]}]})";
    const std::optional<ParcelAnswers::List> list = ParcelAnswers::readList(good);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->success);
    ASSERT_TRUE(list->deliveries);
    ASSERT_EQ(list->deliveries->size(), 1);
    const ParcelDelivery &d = list->deliveries->first();
    EXPECT_EQ(d.id(), QStringLiteral("dhl|123"));
    EXPECT_EQ(d.timestampExpected, 1714730400.0);
    EXPECT_EQ(d.events.first().date, QStringLiteral("3 May"));
    EXPECT_FALSE(d.events.first().location);

    // A refusal is a readable answer whose success is false, which is different from an unreadable
    // body. Its deliveries are absent, not an empty list, so the caller can tell "refused" from
    // "nothing to show".
    const std::optional<ParcelAnswers::List> refused = ParcelAnswers::readList(R"({"success":false,"error_message":"Bad key"})");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->success);
    EXPECT_EQ(refused->errorMessage, QStringLiteral("Bad key"));
    EXPECT_FALSE(refused->deliveries);

    // In order: no events, a status code as text, a fractional code, a null description, an event
    // without its text, an object where the list belongs, success as text, success missing, an
    // array at the top, a page of HTML, and an empty body.
    const char *unreadable[] = {
        R"({"success":true,"deliveries":[{"carrier_code":"dhl","description":"","status_code":2,"tracking_number":"1"}]})",
        R"({"success":true,"deliveries":[{"carrier_code":"dhl","description":"","status_code":"2","tracking_number":"1","events":[]}]})",
        R"({"success":true,"deliveries":[{"carrier_code":"dhl","description":"","status_code":1.5,"tracking_number":"1","events":[]}]})",
        R"({"success":true,"deliveries":[{"carrier_code":"dhl","description":null,"status_code":2,"tracking_number":"1","events":[]}]})",
        R"({"success":true,"deliveries":[{"carrier_code":"dhl","description":"","status_code":2,"tracking_number":"1","events":[{"date":"x"}]}]})",
        R"({"success":true,"deliveries":{"a":1}})",
        R"({"success":"true"})",
        R"({"error_message":"x"})",
        R"([true])",
        "<html>502</html>",
        "",
    };
    for (const char *body : unreadable)
        EXPECT_FALSE(ParcelAnswers::readList(body)) << body;
}

// The carrier list follows the same rule: an entry that is not an object, or an extra_required
// that is text, rejects the whole list and not just that carrier.
TEST(ParcelAnswers, CarriersAndAddAnswers)
{
    const auto carriers = ParcelAnswers::readCarriers(R"({"dhl":{"name":"DHL","extra_required":null},
        "brt":{"name":"BRT","extra_required":1}})");
    ASSERT_TRUE(carriers);
    EXPECT_EQ(carriers->value(QStringLiteral("brt")).extraRequired, 1);
    // A null requirement is read as no requirement, so it must not turn into a zero.
    EXPECT_FALSE(carriers->value(QStringLiteral("dhl")).extraRequired);
    EXPECT_FALSE(ParcelAnswers::readCarriers(R"({"dhl":{"name":"DHL"},"ups":"UPS"})"));
    EXPECT_FALSE(ParcelAnswers::readCarriers(R"({"dhl":{"name":"DHL","extra_required":"1"}})"));
    EXPECT_FALSE(ParcelAnswers::readCarriers(R"([{"name":"DHL"}])"));

    const auto add = ParcelAnswers::readAdd(R"({"success":false,"error_message":"Limit reached"})");
    ASSERT_TRUE(add);
    EXPECT_EQ(add->errorMessage, QStringLiteral("Limit reached"));
    // A number is not accepted in place of a boolean, so 1 does not count as success.
    EXPECT_FALSE(ParcelAnswers::readAdd(R"({"success":1})"));
}

// Several providers may report on one parcel, and only the events of the first are kept; mixing
// them would repeat or reorder steps. The latest event is read separately and does not join that
// list.
TEST(SeventeenTrackAnswers, TrackInfoTakesTheFirstProviderAndFailsWhole)
{
    const auto answer = SeventeenTrackAnswers::readTrackInfo(R"({"code":0,"data":{"accepted":[
        {"number":"A1","track_info":{"latest_status":{"status":"InTransit"},
          "latest_event":{"time_iso":"2024-05-03T14:05:00+02:00","description":"Latest"},
          "time_metrics":{"estimated_delivery_date":{"from":"2024-05-06T09:00:00Z","to":null}},
          "tracking":{"providers":[{"events":[{"description":"First","location":"Milano"}]},
                                   {"events":[{"description":"Other provider"}]}]}}},
        {"number":"B2"}],"rejected":[{"number":"C3","error":{"code":-18019902,"message":"Nope"}}]}})");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->accepted.size(), 2);
    const SeventeenTrackAnswers::TrackInfo &info = *answer->accepted[0].trackInfo;
    EXPECT_EQ(info.status, QStringLiteral("InTransit"));
    EXPECT_EQ(info.estimatedFrom, QStringLiteral("2024-05-06T09:00:00Z"));
    // Two providers have one event each, so a count of one shows that the second was left out.
    ASSERT_EQ(info.firstProviderEvents.size(), 1);
    EXPECT_EQ(info.firstProviderEvents[0].location, QStringLiteral("Milano"));
    EXPECT_EQ(info.latestEvent->description, QStringLiteral("Latest"));
    // B2 was accepted but has no details yet. That is valid, so the entry is kept with its track
    // info absent.
    EXPECT_FALSE(answer->accepted[1].trackInfo);

    // The JSON bodies here either lack a parcel's number or hold a value of the wrong type, some
    // of them deep inside one parcel. Such a fault discards the whole answer, so no parcel is
    // updated from half of it.
    const char *unreadable[] = {
        R"({"data":{"accepted":[{"track_info":{}}]}})",
        R"({"data":{"accepted":[{"number":"A1","track_info":{"tracking":{"providers":{"events":[]}}}}]}})",
        R"({"data":{"accepted":[{"number":"A1","track_info":{"latest_status":{"status":3}}}]}})",
        R"({"data":{"accepted":{"number":"A1"}}})",
        R"({"code":"0"})",
        R"({"data":[]})",
        "nope",
    };
    for (const char *body : unreadable)
        EXPECT_FALSE(SeventeenTrackAnswers::readTrackInfo(body)) << body;

    // Missing data is not a fault, unlike data of the wrong type: it reads as an answer with no
    // accepted parcels.
    const auto empty = SeventeenTrackAnswers::readTrackInfo(R"({"code":0})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->accepted.isEmpty());
}

// An accepted entry without a number cannot be matched to a parcel, so the answer is unreadable. A
// rejected entry may lack the error's message and still be read.
TEST(SeventeenTrackAnswers, RegisterAnswerNeedsANumberForEveryAccepted)
{
    EXPECT_FALSE(SeventeenTrackAnswers::readRegister(R"({"code":0,"data":{"accepted":[{"origin":1}]}})"));
    const auto rejected = SeventeenTrackAnswers::readRegister(
        R"({"code":0,"data":{"accepted":[],"rejected":[{"number":"X","error":{"code":-18019901}}]}})");
    // The rejected list is an optional inside an optional, so both have to be present before the
    // lines below may reach into it.
    ASSERT_TRUE(rejected && rejected->rejected);
    // A separate flag tells whether an error was given, so the code need not use a special value
    // for "none".
    EXPECT_TRUE(rejected->rejected->first().hasError);
    EXPECT_EQ(rejected->rejected->first().errorCode, -18019901);
}

// A full time with seconds and an offset is converted to the given zone: 12:05Z shows as 14:05 in
// Rome, two hours ahead in May. Anything else is cut to its first ten characters, which for a
// date-like text leaves just the date.
TEST(SeventeenTrackService, ShortDatesReadOnlyFullInternetTimes)
{
    // A fraction of a second, an offset without its colon and 30 February all fail the full form
    // and are cut. The cut counts visible characters: the family emoji is several code points
    // joined together but counts as one, so eight digits, the emoji and "x" make ten. Empty and
    // absent text both give no date.
    struct Case
    {
        std::optional<QString> text;
        std::optional<QString> shown;
    } cases[] = {
        {QStringLiteral("2024-05-03T14:05:00+02:00"), QStringLiteral("Fri, 3 May, 14:05")},
        {QStringLiteral("2024-05-03T12:05:00Z"), QStringLiteral("Fri, 3 May, 14:05")},
        {QStringLiteral("2024-05-03T14:05:00.250+02:00"), QStringLiteral("2024-05-03")},
        {QStringLiteral("2024-05-03"), QStringLiteral("2024-05-03")},
        {QStringLiteral("2024-05-03T14:05:00+0200"), QStringLiteral("2024-05-03")},
        {QStringLiteral("2024-02-30T10:00:00Z"), QStringLiteral("2024-02-30")},
        {QStringLiteral("soon"), QStringLiteral("soon")},
        // The tenth character is an emoji (two UTF-16 units) and stays whole.
        {QStringLiteral("123456789\U0001F4E6 later"), QStringLiteral("123456789\U0001F4E6")},
        {QStringLiteral("12345678\U0001F468\u200D\U0001F469\u200D\U0001F467xyz"),
         QStringLiteral("12345678\U0001F468\u200D\U0001F469\u200D\U0001F467x")},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SeventeenTrackService::shortDate(c.text, rome, british), c.shown) << c.text.value_or("none").toStdString();
}

// Words are matched exactly, so a small first letter or a trailing space gives no state. An
// unknown word also gives none instead of a default, which leaves the caller to decide what to
// show.
TEST(SeventeenTrackService, StatusWordsMapExactly)
{
    using State = ParcelDelivery::State;
    // Some words map to a state with a different name, such as "Expired" to frozen and
    // "DeliveryFailure" to failedAttempt, so the table cannot be replaced by a conversion of the
    // names.
    struct Case
    {
        std::optional<QString> word;
        std::optional<State> state;
    } cases[] = {
        {QStringLiteral("InfoReceived"), State::infoReceived},
        {QStringLiteral("InTransit"), State::inTransit},
        {QStringLiteral("Expired"), State::frozen},
        {QStringLiteral("AvailableForPickup"), State::readyForPickup},
        {QStringLiteral("OutForDelivery"), State::outForDelivery},
        {QStringLiteral("DeliveryFailure"), State::failedAttempt},
        {QStringLiteral("Delivered"), State::delivered},
        {QStringLiteral("Exception"), State::exception},
        {QStringLiteral("NotFound"), State::notFound},
        {QStringLiteral("delivered"), std::nullopt},
        {QStringLiteral("Delivered "), std::nullopt},
        {QStringLiteral("Returned"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SeventeenTrackService::state(c.word), c.state) << c.word.value_or("none").toStdString();
}

} // namespace
