/*
 * Checks how deliveries become rows, tiles, badges and forms, starting from the pure functions and
 * ending at the models behind the panel. The plain tests hand built parcels to static functions.
 * The fixture tests run both services against canned answers: a test replaces an answer member,
 * triggers a request, then waits in the event loop until the result shows in a model, in the
 * preferences or among the recorded requests. Source and tracked parcels live in shared
 * preferences, which the models read and the forms write, so a test that depends on them sets them
 * itself.
 */
#include <QSignalSpy>

#include "DeliveriesFixture.h"
#include "RecordCoding.h"
#include "Widgets/Deliveries/AddToParcelFormModel.h"
#include "Widgets/Deliveries/AddTrackingFormModel.h"
#include "Widgets/Deliveries/Deliveries.h"
#include "Widgets/Deliveries/DeliveriesModel.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"
#include "Widgets/Deliveries/KeySetupModel.h"
#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"
#include "Widgets/Deliveries/SourceChooserModel.h"
#include "fakes/FakeClipboardWriter.h"
#include "fakes/FakeUrlOpener.h"

namespace {

using State = ParcelDelivery::State;

// The same strings key the canned routes and select the recorded requests, so a changed path has
// to be changed only here for both to keep matching.
const QString listPath = QStringLiteral("/external/deliveries/");
const QString trackPath = QStringLiteral("/track/v2.4/gettrackinfo");
const QString registerPath = QStringLiteral("/track/v2.4/register");

// The carrier code is fixed, so a row's id is predictable: number B gives "brt|B". The single
// event has its text, date and place all filled, which lets a test compare a whole event.
ParcelDelivery delivery(const QString &number, qint64 code, const QString &description = {})
{
    ParcelDelivery d;
    d.carrierCode = QStringLiteral("brt");
    d.trackingNumber = number;
    d.statusCode = code;
    d.description = description;
    d.events = {{QStringLiteral("Left the hub"), QStringLiteral("3 May"), QStringLiteral("Milano")}};
    return d;
}

// The id is left as TrackedParcel sets it. The removal test relies on two consequences: parcels
// built by separate calls have different ids, while a copy keeps the id of the parcel it was
// copied from.
TrackedParcel tracked(const QString &number, std::optional<KnownCarrier> carrier = {}, std::optional<QString> status = {})
{
    TrackedParcel p;
    p.number = number;
    p.carrier = carrier;
    p.status = status;
    return p;
}

// Stands in for the lookup that turns a carrier code into a display name, so "brt" must come back
// as "BRT" in the rows without any carrier list being loaded.
QString upper(const QString &code)
{
    return code.toUpper();
}

// Delivered rows move to the end, but both groups keep their incoming order. From A0 B2 C0 D4 E9,
// where the digit is the status code, the active ones stay B, D, E and the delivered ones follow
// as A, C.
TEST(DeliveryRows, ParcelRowsPutDeliveredOnesLast)
{
    // Code 0 is delivered. Code 9 has no state of its own and is treated as in transit, so E
    // belongs with the active rows instead of being dropped or put last.
    const QList<ParcelDelivery> list = {delivery("A", 0), delivery("B", 2, "Shoes"), delivery("C", 0), delivery("D", 4),
                                        delivery("E", 9)};
    const QList<DeliveryItem> rows = Deliveries::items(DeliverySource::parcel, list, upper, {}, QDateTime::currentDateTime());
    QStringList ids;
    for (const DeliveryItem &r : rows)
        ids.append(r.id);
    EXPECT_EQ(ids, QStringList({"brt|B", "brt|D", "brt|E", "brt|A", "brt|C"}));
    // The description is the title when there is one; an empty description falls back to the
    // tracking number, as for D.
    EXPECT_EQ(rows[0].title, QStringLiteral("Shoes"));
    EXPECT_EQ(rows[1].title, QStringLiteral("D"));
    EXPECT_EQ(rows[2].state, State::inTransit);
    EXPECT_EQ(rows[1].carrierName, QStringLiteral("BRT"));
    EXPECT_EQ(rows[0].events, (QList<TrackedEvent>{{"Left the hub", QStringLiteral("3 May"), QStringLiteral("Milano")}}));
    // Rows from the Parcel source carry no link and no local id. The local id is what removal
    // works on, and it belongs to tracked numbers.
    EXPECT_FALSE(rows[0].link);
    EXPECT_FALSE(rows[0].localID);

    // With no source chosen the result is empty even though both input lists hold something, so
    // the source alone decides which list is read.
    EXPECT_TRUE(Deliveries::items(std::nullopt, list, upper, {tracked("X")}, QDateTime::currentDateTime()).isEmpty());
}

// The second argument of item() decides whether the stored status may be shown at all. When it is
// false, the summary is just the carrier name and number, or the number alone if no carrier is
// set.
TEST(DeliveryRows, TrackedRowsByLiveness)
{
    // The three parcels are copies that differ in one field, to show which detail wins. With an
    // expected date and an event, the date is shown; with the date removed, the event takes its
    // place; once the status is Delivered, neither is added.
    TrackedParcel withExpected = tracked("1Z999AA10123456784", {}, QStringLiteral("InTransit"));
    withExpected.expected = QStringLiteral("Mon 6 May");
    withExpected.events = {{QStringLiteral("Arrived"), {}, {}}};
    TrackedParcel withEvents = withExpected;
    withEvents.expected.reset();
    TrackedParcel delivered = withExpected;
    delivered.status = QStringLiteral("Delivered");
    // A stored "Delivered" gives no state when the row is not live. A live row whose status is
    // missing, or is a word without a state such as "Returned", has no state either and says it is
    // waiting for the first update.
    struct Case
    {
        TrackedParcel parcel;
        bool live;
        std::optional<State> state;
        QString summary;
    } cases[] = {
        {tracked("X1", KnownCarrier::brt), false, std::nullopt, QStringLiteral("BRT · X1")},
        {tracked("X1", {}, QStringLiteral("Delivered")), false, std::nullopt, QStringLiteral("X1")},
        {tracked("X1"), true, std::nullopt, QStringLiteral("Waiting for the first update")},
        {tracked("X1", {}, QStringLiteral("Returned")), true, std::nullopt, QStringLiteral("Waiting for the first update")},
        {delivered, true, State::delivered, QStringLiteral("Delivered")},
        {withExpected, true, State::inTransit, QStringLiteral("In transit · expected Mon 6 May")},
        {withEvents, true, State::inTransit, QStringLiteral("In transit · Arrived")},
    };
    for (const Case &c : cases) {
        const DeliveryItem row = Deliveries::item(c.parcel, c.live);
        EXPECT_EQ(row.state, c.state) << c.summary.toStdString();
        EXPECT_EQ(row.summary, c.summary);
        // The local id is the parcel's own id and the row id is that same id as text, so either
        // one leads back to the stored parcel.
        EXPECT_EQ(row.localID, c.parcel.id);
        EXPECT_EQ(row.id, RecordCoding::uuidText(c.parcel.id));
    }
}

// A carrier that is set beats the shape of the number: a 1Z number marked DHL opens the DHL page.
// Without a carrier the shape picks the page, yet the row's carrier name stays empty because
// detection is not taken as fact. BRT and unrecognised shapes share the universal page.
TEST(DeliveryRows, LinksFollowTheCarrierOrTheNumbersShape)
{
    struct Case
    {
        TrackedParcel parcel;
        QString carrierName;
        QString link;
    } cases[] = {
        {tracked("X1", KnownCarrier::brt), QStringLiteral("BRT"), QStringLiteral("https://t.17track.net/en#nums=X1")},
        {tracked("1Z999AA10123456784"), QString(), QStringLiteral("https://www.ups.com/track?tracknum=1Z999AA10123456784")},
        {tracked("1Z999AA10123456784", KnownCarrier::dhl), QStringLiteral("DHL"),
         QStringLiteral("https://www.dhl.com/it-it/home/tracking.html?tracking-id=1Z999AA10123456784&submit=1")},
        {tracked("ZZ-9"), QString(), QStringLiteral("https://t.17track.net/en#nums=ZZ-9")},
    };
    for (const Case &c : cases) {
        // The rows are built as not live, which shows that a link does not depend on any status
        // having arrived.
        const DeliveryItem row = Deliveries::item(c.parcel, false);
        EXPECT_EQ(row.carrierName, c.carrierName);
        // The link is optional and is dereferenced on the next line, so a missing one has to end
        // the test here.
        ASSERT_TRUE(row.link);
        EXPECT_EQ(row.link->toString(QUrl::FullyEncoded), c.link);
    }
    EXPECT_EQ(Deliveries::sourceName(DeliverySource::parcel), QStringLiteral("Parcel"));
    EXPECT_EQ(Deliveries::sourceName(DeliverySource::seventeenTrack), QStringLiteral("17TRACK"));
    EXPECT_EQ(Deliveries::sourceName(DeliverySource::manual), QStringLiteral("Tracking numbers"));
    // No source gets the same name as the manual one, so callers need no special case for an unset
    // preference.
    EXPECT_EQ(Deliveries::sourceName(std::nullopt), QStringLiteral("Tracking numbers"));
}

// The panel's model, the key setup, the chooser and the forms over services of their own.
class DeliveriesViewsTest : public DeliveriesFixture
{
protected:
    // The handlers capture the fixture and read the answer member when a request arrives, not when
    // the route is set. That is why a test can assign a new answer between two requests and have
    // the second one receive it.
    DeliveriesViewsTest()
    {
        routes[listPath] = [this](const Request &) { return listAnswer; };
        // The carriers differ in extra_required on purpose: 1 for poste, 2 for pd and absent for
        // the other two. The postcode test depends on these three cases, and its search for "post"
        // depends on exactly two of the names containing it.
        routes[QStringLiteral("/external/supported_carriers.json")] = [](const Request &) {
            return Answer{200, R"({"brt":{"name":"BRT"},"poste":{"name":"Poste Italiane","extra_required":1},
                "pd":{"name":"Posta Diretta","extra_required":2},"sda":{"name":"SDA"}})"};
        };
        routes[QStringLiteral("/external/add-delivery/")] = [this](const Request &) { return addAnswer; };
        routes[registerPath] = [this](const Request &) { return registerAnswer; };
        // An answer without data is readable and holds no parcels, so a tracking request can
        // succeed here without changing the stored list.
        routes[trackPath] = [](const Request &) { return Answer{200, R"({"code":0})"}; };
    }

    // Declaration order matters: the model is constructed from both services, so they must come
    // before it. Members are destroyed in reverse, so the model also goes before the services it
    // was given.
    ParcelService parcel{{&prefs, &keychain, &http, clockFunction()}};
    SeventeenTrackService tracker{{&prefs, &keychain, &http, clockFunction()}};
    DeliveriesModel model{DeliveriesPrefs::shared(), parcel, tracker};
    // The defaults are all successful answers, so a test only sets the one whose failure or
    // content it is about.
    Answer listAnswer{200, R"({"success":true,"deliveries":[]})"};
    Answer addAnswer{200, R"({"success":true})"};
    Answer registerAnswer{200, R"({"code":0,"data":{"accepted":[{"number":"X"}]}})"};
};

// The chooser wins when no source is set or the user is choosing again. Next comes the key page,
// if the source needs a key and has none; otherwise the list shows. The empty text ignores
// choosing: Parcel with a key still says "Loading…" while the chooser is open.
TEST_F(DeliveriesViewsTest, PanelContentFollowsSourceAndKeys)
{
    struct Case
    {
        std::optional<DeliverySource> source;
        bool keys;
        bool choosing;
        QString content;
        QString emptyText;
    } cases[] = {
        {std::nullopt, true, false, QStringLiteral("chooser"), QStringLiteral("Set up tracking")},
        {DeliverySource::parcel, false, false, QStringLiteral("key"), QStringLiteral("Add your Parcel key")},
        // A key but no list yet: not "no deliveries".
        {DeliverySource::parcel, true, false, QStringLiteral("list"), QStringLiteral("Loading…")},
        {DeliverySource::parcel, true, true, QStringLiteral("chooser"), QStringLiteral("Loading…")},
        {DeliverySource::seventeenTrack, false, false, QStringLiteral("key"), QStringLiteral("Add your 17TRACK key")},
        {DeliverySource::seventeenTrack, true, false, QStringLiteral("list"), QStringLiteral("Add a tracking number")},
        {DeliverySource::manual, false, false, QStringLiteral("list"), QStringLiteral("Add a tracking number")},
    };
    // One model and one pair of services serve all rounds, so each round sets both keys, the
    // source and the choosing flag again. Otherwise the state of the round before would leak into
    // the next.
    for (const Case &c : cases) {
        setKey(QStringLiteral("parcel"), c.keys ? std::optional(QStringLiteral("p")) : std::nullopt);
        setKey(QStringLiteral("17track"), c.keys ? std::optional(QStringLiteral("t")) : std::nullopt);
        parcel.keyChanged();
        tracker.keyChanged();
        // Telling a service that its key changed does not update hasKey() at once. Checking the
        // model before both services have caught up would test the previous round's keys.
        ASSERT_TRUE(QTest::qWaitFor([&] { return parcel.hasKey() == c.keys && tracker.hasKey() == c.keys; }, 3000));
        DeliveriesPrefs::shared().setDeliverySource(c.source);
        model.setChoosingSource(c.choosing);
        EXPECT_EQ(model.content(), c.content) << c.content.toStdString() << int(c.source.value_or(DeliverySource(-1)));
        EXPECT_EQ(model.needsKey(), c.content == QStringLiteral("key"));
        EXPECT_EQ(model.emptyText(), c.emptyText);
    }
    // The loop ends with the manual source selected, and the next three checks describe that
    // source: nothing to refresh, and a footer about opening the carrier's site.
    EXPECT_FALSE(model.showsRefresh());
    EXPECT_EQ(model.listEmptyText(), QStringLiteral("Add a tracking number to start."));
    EXPECT_EQ(model.footer(), QStringLiteral("Click a delivery, then Open Tracking to see it on the carrier's site"));
    // The last round also removed both keys, so the footer and the refresh button shown here
    // follow from the source alone.
    DeliveriesPrefs::shared().setDeliverySource(DeliverySource::seventeenTrack);
    EXPECT_EQ(model.footer(), QStringLiteral("From 17TRACK · checked every 30 minutes"));
    EXPECT_TRUE(model.showsRefresh());
}

TEST_F(DeliveriesViewsTest, ParcelStatusAndUpdatedTime)
{
    setKey(QStringLiteral("parcel"), QStringLiteral("p"));
    DeliveriesPrefs::shared().setDeliverySource(DeliverySource::parcel);
    // No list has been read yet, so the footer says "never" instead of showing a time.
    EXPECT_EQ(model.footer(), QStringLiteral("From Parcel · updated never"));
    EXPECT_EQ(model.listEmptyText(), QStringLiteral("No deliveries in Parcel."));

    // The HTTP status is a success but the body cannot be read. That counts as unreachable, and
    // the updated time must not move, since it stands for the last list that was really read.
    listAnswer = {200, "not json"};
    await([&](auto done) { parcel.refresh(false, done); });
    EXPECT_EQ(model.emptyText(), QStringLiteral("Parcel is unreachable"));
    EXPECT_EQ(model.footer(), QStringLiteral("From Parcel · updated never"));

    listAnswer = {200, R"({"success":true,"deliveries":[{"carrier_code":"brt","description":"<i>Lamp</i>","status_code":2,
        "tracking_number":"B1","events":[]}]})"};
    // No refresh is called here: the key change itself makes the service fetch again, this time
    // with a readable list. The wait is on the tile rows because the answer arrives later through
    // the event loop.
    parcel.keyChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.tileRows().size() == 1; }, 3000));
    EXPECT_NE(model.footer(), QStringLiteral("From Parcel · updated never"));
    // The description reaches the row character for character, with markup neither stripped nor
    // escaped, so whatever displays the title receives it as it was sent.
    EXPECT_EQ(model.tileRows()[0].toMap().value("title"), QStringLiteral("<i>Lamp</i>"));
}

// The tile shows two rows and the badge counts the rest: 10 parcels give "+8", 3 give "+1", and 2
// give an empty badge rather than "+0". None of the parcels has a status, so all of them count as
// active.
TEST_F(DeliveriesViewsTest, BadgeCountsActiveRowsBeyondTwo)
{
    DeliveriesPrefs::shared().setDeliverySource(DeliverySource::manual);
    for (const auto &[count, badge] : {std::pair{2, ""}, {3, "+1"}, {10, "+8"}}) {
        QList<TrackedParcel> list;
        for (int i = 0; i < count; ++i)
            list.append(tracked(QStringLiteral("N%1").arg(i)));
        DeliveriesPrefs::shared().setTrackedParcels(list);
        EXPECT_EQ(model.tileRows().size(), 2);
        EXPECT_EQ(model.badge(), QString::fromLatin1(badge)) << count;
    }
}

// At most one row is open: toggling another row replaces it, and toggling the open row leaves an
// empty id. Removal works by id, not by position.
TEST_F(DeliveriesViewsTest, RowsExpandOneAtATimeAndRemoveTakesEveryCopy)
{
    DeliveriesPrefs::shared().setDeliverySource(DeliverySource::manual);
    TrackedParcel twin = tracked("B");
    // Copying keeps the id, so B and B2 are two entries with one identity. The different number
    // makes it visible whether both are gone afterwards.
    TrackedParcel copy = twin;
    copy.number = QStringLiteral("B2");
    DeliveriesPrefs::shared().setTrackedParcels({tracked("A"), twin, tracked("C"), copy, tracked("D")});

    const QString a = model.itemEntries()[0].toMap().value("id").toString();
    const QString b = model.itemEntries()[1].toMap().value("id").toString();
    model.toggleExpanded(a);
    EXPECT_EQ(model.expanded(), a);
    model.toggleExpanded(b);
    EXPECT_EQ(model.expanded(), b);
    model.toggleExpanded(b);
    EXPECT_EQ(model.expanded(), QString());

    // Entry 1 is B. Since B2 carries the same local id, a single call removes both, and A, C and D
    // remain in their order.
    model.remove(model.itemEntries()[1].toMap().value("localID").toString());
    QStringList left;
    for (const TrackedParcel &p : DeliveriesPrefs::shared().trackedParcels())
        left.append(p.number);
    EXPECT_EQ(left, QStringList({"A", "C", "D"}));
}

// Eight events are stored but six are shown, counted from the front of the list.
TEST_F(DeliveriesViewsTest, DetailShowsSixEventsAndOpensOnlyWebPages)
{
    DeliveriesPrefs::shared().setDeliverySource(DeliverySource::manual);
    TrackedParcel p = tracked("1Z999AA10123456784");
    // The events cover the ways a line is joined: E0 has date and place, E1 only a place, and the
    // later ones have an empty place. Empty text is skipped just like an absent value, so no
    // separator is left dangling.
    for (int i = 0; i < 8; ++i)
        p.events.append({QStringLiteral("E%1").arg(i), i == 0 ? std::optional(QStringLiteral("3 May")) : std::nullopt,
                         i < 2 ? std::optional(QStringLiteral("Milano")) : std::optional(QString())});
    DeliveriesPrefs::shared().setTrackedParcels({p});
    const QVariantMap entry = model.itemEntries()[0].toMap();
    const QVariantList events = entry.value("events").toList();
    ASSERT_EQ(events.size(), 6);
    EXPECT_EQ(events[0].toMap().value("line"), QStringLiteral("3 May · Milano"));
    EXPECT_EQ(events[1].toMap().value("line"), QStringLiteral("Milano"));
    EXPECT_EQ(events[2].toMap().value("line"), QString());

    // Neither fake is passed to the model, yet both record what it does, so they have to exist
    // before the calls below.
    FakeUrlOpener opener;
    FakeClipboardWriter clipboard;
    EXPECT_TRUE(model.openTracking(entry.value("link").toString()));
    EXPECT_FALSE(model.openTracking(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(model.openTracking(QStringLiteral("javascript:alert(1)")));
    // The list holds only the carrier page, which proves that the file and javascript addresses
    // were turned down before reaching the opener and did not merely return false.
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.ups.com/track?tracknum=1Z999AA10123456784"))});
    model.copyNumber(entry.value("number").toString());
    EXPECT_EQ(clipboard.copied, QStringList{QStringLiteral("1Z999AA10123456784")});
}

// Saving trims the key, stores it in the keychain and then tells the service that belongs to the
// chosen source, which reads the key from there.
TEST_F(DeliveriesViewsTest, KeySetupStoresTheTrimmedKeyThenTellsTheService)
{
    KeySetupModel setup(keychain, parcel, tracker);
    setup.setSource(int(DeliverySource::parcel));
    // The button check ignores spaces and tabs but not a line break, so "\n" enables it. Saving
    // trims more than this check does, which the next step relies on.
    for (const auto &[typed, enabled] : {std::pair{"", false}, {" \t", false}, {"\n", true}, {" k ", true}}) {
        setup.setKey(QString::fromLatin1(typed));
        EXPECT_EQ(setup.canConnect(), enabled) << typed;
    }

    setup.setKey(QStringLiteral("\n"));
    setup.save();
    // Trimmed, the key is empty and must not be written. There is no condition to wait for when
    // nothing should happen, so a short fixed wait gives a late write the time to show up.
    QTest::qWait(50);
    EXPECT_EQ(store.writeCount, 0);

    // Parcel is made the active source first, so that the saved key is followed by a list request
    // whose header can be examined.
    DeliveriesPrefs::shared().setDeliverySource(DeliverySource::parcel);
    setup.setKey(QStringLiteral("  pk-1 \n"));
    setup.save();
    EXPECT_TRUE(QTest::qWaitFor([&] { return parcel.hasKey() && requestsTo(listPath).size() == 1; }, 3000));
    EXPECT_EQ(store.item(QString(Keychain::service), QStringLiteral("parcel")), QByteArray("pk-1"));
    EXPECT_EQ(requestsTo(listPath)[0].header("api-key"), "pk-1");
    // Only the stored and sent key is trimmed; the text in the field stays as typed.
    EXPECT_EQ(setup.key(), QStringLiteral("  pk-1 \n"));

    setup.setSource(int(DeliverySource::seventeenTrack));
    EXPECT_EQ(setup.heading(), QStringLiteral("Connect 17TRACK"));
    setup.setKey(QStringLiteral("tk"));
    setup.save();
    // Parcel is still the selected source, so a key can be stored for a service that is not in
    // use, and that service learns of it all the same.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tracker.hasKey(); }, 3000));
    EXPECT_EQ(store.item(QString(Keychain::service), QStringLiteral("17track")), QByteArray("tk"));
}

// Choosing writes the preference, starts the chosen service and emits done, even if the source was
// already selected.
TEST_F(DeliveriesViewsTest, ChoosingASourceStoresItAndStartsItsService)
{
    setKey(QStringLiteral("parcel"), QStringLiteral("p"));
    SourceChooserModel chooser(DeliveriesPrefs::shared(), parcel, tracker);
    QSignalSpy done(&chooser, &SourceChooserModel::done);

    chooser.choose(int(DeliverySource::manual));
    EXPECT_EQ(DeliveriesPrefs::shared().deliverySource(), DeliverySource::manual);
    // The manual source has no service to ask. The wait gives a stray request time to reach the
    // server before the empty record is checked.
    QTest::qWait(50);
    EXPECT_TRUE(server.recorded().isEmpty());

    chooser.choose(int(DeliverySource::parcel));
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestsTo(listPath).size() == 1; }, 3000));
    // The clock moves ten minutes on so that the repeated choice is not judged against a list
    // fetched at the same instant, and a second request is expected.
    clock = clock.addSecs(600);
    chooser.choose(int(DeliverySource::parcel));
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestsTo(listPath).size() == 2; }, 3000));
    EXPECT_EQ(done.size(), 3);

    QList<bool> checked;
    for (const QVariant &choice : chooser.choices())
        checked.append(choice.toMap().value("checked").toBool());
    // Parcel is the first choice and the only one checked, matching the source chosen last.
    EXPECT_EQ(checked, QList<bool>({true, false, false}));
}

TEST_F(DeliveriesViewsTest, TrackingFormDetectsChecksDuplicatesAndStores)
{
    DeliveriesPrefs::shared().setDeliverySource(DeliverySource::manual);
    DeliveriesPrefs::shared().setTrackedParcels({tracked("1Z999AA10123456784")});
    AddTrackingFormModel form(DeliveriesPrefs::shared(), tracker);
    QSignalSpy done(&form, &AddTrackingFormModel::done);

    // A detected or chosen carrier stays while later typing detects another or none; "Other"
    // lets the detection decide again.
    form.setNumber(QStringLiteral("tba123456789012"));
    // Detection ignores case: "tba" and twelve digits is Amazon. The next number has one digit
    // fewer and fits no shape, yet the carrier stays.
    EXPECT_EQ(form.carrier(), KnownCarrier::amazon);
    form.setNumber(QStringLiteral("tba12345678901"));
    EXPECT_EQ(form.carrier(), KnownCarrier::amazon);
    form.setCarrierValue(int(KnownCarrier::gls));
    form.setNumber(QStringLiteral("1Z999AA10123456784"));
    EXPECT_EQ(form.carrier(), KnownCarrier::gls);
    // The value -1 stands for no carrier. Without this reset GLS would stay, and the 1Z number
    // typed next could not select UPS.
    form.setCarrierValue(-1);
    form.setNumber(QStringLiteral(" 1z999aa10123456784 "));
    EXPECT_EQ(form.carrier(), KnownCarrier::ups);

    // The duplicate check compares cleaned numbers, so spaces and lower case do not hide a match.
    // The stored parcel has no carrier while the form has UPS, so the number alone decides.
    // Nothing is stored and done is not emitted.
    form.add();
    EXPECT_EQ(form.message(), QStringLiteral("That number is already in the list."));
    EXPECT_EQ(DeliveriesPrefs::shared().trackedParcels().size(), 1);
    EXPECT_EQ(done.size(), 0);

    // UPS was detected for the previous number and would otherwise stick to this one.
    form.setCarrierValue(-1);
    form.setNumber(QStringLiteral(" rr123456789it\n"));
    form.setTitle(QStringLiteral("\tBooks "));
    form.add();
    ASSERT_EQ(done.size(), 1);
    // The list already held one parcel, so finding the new one first shows that additions go to
    // the front.
    const TrackedParcel added = DeliveriesPrefs::shared().trackedParcels().first();
    EXPECT_EQ(added.number, QStringLiteral("RR123456789IT"));
    EXPECT_EQ(added.title, QStringLiteral("Books"));
    EXPECT_EQ(added.carrier, KnownCarrier::poste);
    // With the manual source a parcel is stored at once, without a status and without asking any
    // server.
    EXPECT_FALSE(added.status);
    EXPECT_TRUE(server.recorded().isEmpty());
}

// With 17TRACK a parcel is stored only after the service accepts its number. A refusal keeps the
// form filled in; an acceptance is stored even if the form has closed meanwhile.
TEST_F(DeliveriesViewsTest, RegistrationDecidesAndOutlivesTheForm)
{
    setKey(QStringLiteral("17track"), QStringLiteral("t"));
    DeliveriesPrefs::shared().setDeliverySource(DeliverySource::seventeenTrack);
    registerAnswer = {200, R"({"code":0,"data":{"rejected":[{"error":{"code":-18019909,"message":"Invalid number"}}]}})"};
    // Held by pointer so that the test can destroy the form while its request is still running.
    auto form = std::make_unique<AddTrackingFormModel>(DeliveriesPrefs::shared(), tracker);
    form->setNumber(QStringLiteral("xx1"));
    form->setTitle(QStringLiteral("Lamp"));
    form->add();
    // The form is marked as sending before add() returns, which blocks a second add while the
    // first is pending.
    EXPECT_TRUE(form->sending());
    EXPECT_FALSE(form->canAdd());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->sending(); }, 3000));
    EXPECT_EQ(form->message(), QStringLiteral("Invalid number"));
    // The field keeps the text as typed, in lower case, although the number is sent and stored in
    // upper case.
    EXPECT_EQ(form->number(), QStringLiteral("xx1"));
    EXPECT_EQ(form->title(), QStringLiteral("Lamp"));
    EXPECT_TRUE(DeliveriesPrefs::shared().trackedParcels().isEmpty());

    registerAnswer = {200, R"({"code":0,"data":{"accepted":[{"number":"XX1"}]}})", "application/json", {}, 200};
    form->add();
    // The form is gone before the answer arrives. The parcel must still be stored, so finishing
    // the registration cannot depend on the form being alive.
    form.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return DeliveriesPrefs::shared().trackedParcels().size() == 1; }, 3000));
    EXPECT_EQ(DeliveriesPrefs::shared().trackedParcels().first().number, QStringLiteral("XX1"));
    // No carrier was detected for this number, so the body names the number alone.
    EXPECT_EQ(requestsTo(registerPath).last().body, R"([{"number":"XX1"}])");
    // A first status request follows the registration without anyone asking for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return requestsTo(trackPath).size() == 1; }, 3000));
}

// The query is trimmed and compared without case, against names and codes. Sorting does respect
// case: "PostNord" comes before "Posta Diretta" because capitals sort before small letters, and
// "poste" comes last for the same reason.
TEST(AddToParcelForm, MatchesByNameOrCodeSortedAtMostSix)
{
    QHash<QString, ParcelAnswers::Carrier> carriers;
    for (const auto &[code, name] : {std::pair{"pi", "Poste Italiane"}, {"pd", "Posta Diretta"}, {"zz9", "Zeta"},
                                     {"dpd", "DPD"}, {"ups", "UPS"}, {"pp", "PostNord"}, {"po", "poste"},
                                     {"pm", "Post Malta"}, {"pn", "Post NL"}})
        carriers.insert(QString::fromLatin1(code), {QString::fromLatin1(name), std::nullopt});

    QStringList names;
    for (const auto &m : AddToParcelFormModel::matches(QStringLiteral(" Po\t"), false, carriers))
        names.append(m.second);
    EXPECT_EQ(names, QStringList({"Post Malta", "Post NL", "PostNord", "Posta Diretta", "Poste Italiane", "poste"}));
    // "z9" occurs in the code zz9 but not in the name Zeta, and not at the start, so codes are
    // searched too and a match may begin anywhere.
    ASSERT_EQ(AddToParcelFormModel::matches(QStringLiteral("z9"), false, carriers).size(), 1);
    // A blank query matches nothing, not everything. The second argument, when true, suppresses
    // the matches whatever the query is.
    EXPECT_TRUE(AddToParcelFormModel::matches(QStringLiteral("  "), false, carriers).isEmpty());
    EXPECT_TRUE(AddToParcelFormModel::matches(QStringLiteral("po"), true, carriers).isEmpty());
}

TEST_F(DeliveriesViewsTest, ParcelFormAsksThePostcodeOnlyWhenNeeded)
{
    setKey(QStringLiteral("parcel"), QStringLiteral("p"));
    AddToParcelFormModel form(parcel);
    form.load();
    // Carriers arrive asynchronously, and both the search and the postcode rule read them, so
    // nothing can be checked before they are in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !parcel.carriers().isEmpty(); }, 3000));
    form.setCarrierQuery(QStringLiteral("post"));
    ASSERT_EQ(form.matchEntries().size(), 2);
    // Only an extra_required of 1 asks for the postcode: poste does, while pd with 2 and brt with
    // none do not. A choice also empties the list of matches.
    for (const auto &[code, postcode] : {std::pair{"poste", true}, {"pd", false}, {"brt", false}}) {
        form.choose(QString::fromLatin1(code));
        EXPECT_EQ(form.showsPostcode(), postcode) << code;
        EXPECT_TRUE(form.matchEntries().isEmpty());
    }
    EXPECT_EQ(form.carrierLabel(), QStringLiteral("Carrier: BRT"));
    // Changing the carrier brings the search back with its old query, so the same two matches
    // return without retyping.
    form.change();
    EXPECT_EQ(form.carrierQuery(), QStringLiteral("post"));
    EXPECT_EQ(form.matchEntries().size(), 2);

    QSignalSpy done(&form, &AddToParcelFormModel::done);
    form.choose(QStringLiteral("sda"));
    form.setNumber(QStringLiteral("S1"));
    // The request itself succeeds but the body refuses the delivery. The form shows the server's
    // text, stays open and can be sent again with the same fields, as the second add does.
    addAnswer = {200, R"({"success":false,"error_message":"Too many today"})"};
    form.add();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.sending(); }, 3000));
    EXPECT_EQ(form.message(), QStringLiteral("Too many today"));
    EXPECT_EQ(done.size(), 0);
    addAnswer = {200, R"({"success":true})"};
    form.add();
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.size() == 1; }, 3000));
}

} // namespace
