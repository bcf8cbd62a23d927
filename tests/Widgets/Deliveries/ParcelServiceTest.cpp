/*
 * Runs ParcelService against canned HTTP answers, with a clock, key store and notifier that the
 * tests control. The usual path is make(), then refresh() or add(), which wait for the service's
 * callback, then checks on its state, on the requests the server recorded and on the notifications
 * posted. The route handlers read listAnswer and addAnswer when a request comes in, so a test can
 * change them between refreshes. Time is the fixture's clock, so a second periodic refresh reaches
 * the server only after the test has moved the clock at least 540 s past the last one.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>

#include "DeliveriesFixture.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"
#include "Widgets/Deliveries/DeliveriesModel.h"
#include "Widgets/Deliveries/ParcelService.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"

namespace {

const QString deliveriesPath = QStringLiteral("/external/deliveries/");
const QString carriersPath = QStringLiteral("/external/supported_carriers.json");
const QString addPath = QStringLiteral("/external/add-delivery/");

// The first arg() call fills %1 and %2 together, and each later call takes the lowest marker left,
// so status must come before number. Nothing is escaped: a quote or backslash in an argument would
// make the JSON invalid.
QByteArray delivery(const char *code, const char *number, int status, const char *description = "")
{
    return QStringLiteral(R"({"carrier_code":"%1","description":"%2","status_code":%3,"tracking_number":"%4","events":[]})")
        .arg(QLatin1String(code), QLatin1String(description))
        .arg(status)
        .arg(QLatin1String(number))
        .toUtf8();
}

// An empty list gives "deliveries":[], which the service takes as a successful answer, not as a
// failure.
QByteArray list(const QList<QByteArray> &deliveries)
{
    return R"({"success":true,"deliveries":[)" + deliveries.join(',') + "]}";
}

class ParcelServiceTest : public DeliveriesFixture
{
protected:
    // The key and the source are set before any service exists, because ParcelService already
    // looks its key up in its constructor.
    ParcelServiceTest()
    {
        putKey(QStringLiteral("parcel"), "k-123");
        DeliveriesPrefs::shared().setDeliverySource(DeliverySource::parcel);
        routes[deliveriesPath] = [this](const Request &) { return listAnswer; };
        routes[carriersPath] = [](const Request &) { return Answer{200, R"({"dhl":{"name":"DHL Express"}})"}; };
        routes[addPath] = [this](const Request &) { return addAnswer; };
    }

    // Calling this again replaces the service, so the new one starts without a list, a status or a
    // last request. The default of ten minutes keeps the poll timer from ticking within a test.
    ParcelService &make(std::chrono::milliseconds interval = std::chrono::minutes(10))
    {
        service = std::make_unique<ParcelService>(
            ParcelService::Options{&prefs, &keychain, &http, clockFunction(), interval});
        return *service;
    }
    // Also returns when the throttle holds the request back, so callers count requests to learn
    // whether one was sent.
    void refresh(bool force)
    {
        await([&](auto done) { service->refresh(force, done); });
    }
    // Returns nullopt when the parcel was accepted, else the message for the user. The callback
    // writes to the local error by reference, so it has to run before this function returns;
    // await() sees to that.
    std::optional<QString> add(const QString &number, const QString &carrier, const QString &description,
                               const QString &postcode)
    {
        std::optional<QString> error;
        await([&](auto done) {
            service->addDelivery(number, carrier, description, postcode, [&, done](const std::optional<QString> &e) {
                error = e;
                done();
            });
        });
        return error;
    }
    // Counts what the server has received, so a request whose answer is still delayed is included.
    qsizetype listRequests() const { return requestsTo(deliveriesPath).size(); }

    Answer listAnswer{200, list({delivery("dhl", "1", 2)})};
    Answer addAnswer{200, R"({"success":true})"};
    // Declared last so that it is destroyed first: its requests use the answers above, and it
    // holds pointers to the fixture's prefs, keychain and http.
    std::unique_ptr<ParcelService> service;
};

// A forced refresh needs 120 s since the last request and a periodic one 540 s. Both count from
// the same moment, and a refresh that was held back does not move it.
TEST_F(ParcelServiceTest, ThrottleWindowsCountFromTheLastRequest)
{
    make();
    refresh(false);
    ASSERT_EQ(listRequests(), 1);
    const QDateTime start = clock;
    struct Step
    {
        qint64 after; // seconds since the start
        bool force;
        qsizetype requests;
    } steps[] = {
        {100, true, 1},        // forced, inside 120 s
        {130, true, 2},        // forced, past 120 s: the window starts again here
        {130 + 500, false, 2}, // periodic, inside 540 s
        {130 + 540, false, 3},
    };
    // The request at 130 s becomes the new start, so the periodic refresh at 630 s is 500 s old
    // and waits, while the one at 670 s is exactly 540 s old and runs: the limit itself is enough.
    for (const Step &s : steps) {
        clock = start.addSecs(s.after);
        refresh(s.force);
        EXPECT_EQ(listRequests(), s.requests) << s.after;
    }

    // A key change lets the next refresh through at once.
    service->keyChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return listRequests() == 4; }, 3000));

    // A successful add moves the anchor back 480 s: a periodic refresh a minute later runs.
    EXPECT_EQ(add(QStringLiteral("1Z1"), QStringLiteral("ups"), {}, {}), std::nullopt);
    // With the anchor 480 s back, 59 s later makes 539 s, one short of the window, and 2 s more
    // makes 541 s, which passes it.
    EXPECT_EQ(service->lastFetch(), clock.addSecs(-480));
    clock = clock.addSecs(59);
    refresh(false);
    EXPECT_EQ(listRequests(), 4);
    clock = clock.addSecs(2);
    refresh(false);
    EXPECT_EQ(listRequests(), 5);
}

TEST_F(ParcelServiceTest, WithoutAKeyNothingIsAskedAndTheListGoes)
{
    make();
    // The constructor's lookup finishes later, through the event loop, so the key is not there as
    // soon as make() returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return service->hasKey(); }, 3000));
    listAnswer = {200, R"({"success":false,"error_message":"Slow down"})"};
    refresh(false);
    ASSERT_EQ(service->status(), QStringLiteral("Slow down"));

    // keyChanged() is not called here: the refresh and the add below have to notice the missing
    // key by themselves.
    removeKey(QStringLiteral("parcel"));
    const qsizetype before = server.recorded().size();
    // An hour is past both windows, so only the missing key can explain that no request follows.
    // The count covers every path, the carriers included.
    clock = clock.addSecs(3600);
    refresh(true);
    EXPECT_FALSE(service->hasKey());
    EXPECT_TRUE(service->deliveries().isEmpty());
    EXPECT_EQ(service->status(), QStringLiteral("Slow down"));
    EXPECT_EQ(server.recorded().size(), before);

    EXPECT_EQ(add(QStringLiteral("1"), QStringLiteral("dhl"), {}, {}), QStringLiteral("Add your Parcel API key first."));
    EXPECT_TRUE(requestsTo(addPath).isEmpty());
}

// An answer that is refused or can't be read changes the status and leaves the old list of one. A
// readable list replaces it whatever the HTTP status, as the 500 case shows. One malformed
// delivery makes the whole answer unreadable. Delivered parcels (code 0) stay in the list but
// don't count as active, while an unknown code such as 9 does.
TEST_F(ParcelServiceTest, ListAnswersSetTheStatusAndKeepTheListOnFailure)
{
    struct Case
    {
        const char *name;
        Answer answer;
        QString status;
        qsizetype deliveries;
    } cases[] = {
        {"refused with a message", {200, R"({"success":false,"error_message":"Bad key"})"}, QStringLiteral("Bad key"), 1},
        {"refused", {401, R"({"success":false})"}, QStringLiteral("Check your Parcel API key"), 1},
        {"unreadable", {200, "<html>oops</html>"}, QStringLiteral("Parcel is unreachable"), 1},
        {"one delivery without events",
         {200, R"({"success":true,"deliveries":[{"carrier_code":"a","description":"","status_code":2,"tracking_number":"9"}]})"},
         QStringLiteral("Parcel is unreachable"), 1},
        {"connection closed", {200, {}, "application/json", {}, 0, Answer::Action::Close}, QStringLiteral("Parcel is unreachable"), 1},
        {"error status with a good body", {500, list({})}, QStringLiteral("No active deliveries"), 0},
        {"no deliveries member", {200, R"({"success":true})"}, QStringLiteral("No active deliveries"), 0},
        {"all delivered", {200, list({delivery("dhl", "1", 0), delivery("ups", "2", 0)})}, QStringLiteral("No active deliveries"), 2},
        {"an unknown code", {200, list({delivery("dhl", "1", 9)})}, QString(), 1},
    };
    // Each case gets a new service that first accepts a list of one, so a size of 1 after a
    // failure means the list was kept. The 600 s then take the second refresh past the periodic
    // window.
    for (const Case &c : cases) {
        listAnswer = {200, list({delivery("dhl", "1", 2)})};
        make();
        refresh(false);
        ASSERT_EQ(service->deliveries().size(), 1) << c.name;
        listAnswer = c.answer;
        clock = clock.addSecs(600);
        refresh(false);
        EXPECT_EQ(service->status(), c.status) << c.name;
        EXPECT_EQ(service->deliveries().size(), c.deliveries) << c.name;
    }
}

TEST_F(ParcelServiceTest, RequestsCarryTheKeyOnlyWhereItBelongs)
{
    make();
    refresh(false);
    const QList<Request> carriers = requestsTo(carriersPath);
    const QList<Request> lists = requestsTo(deliveriesPath);
    ASSERT_EQ(carriers.size(), 1);
    ASSERT_EQ(lists.size(), 1);
    // The list of carriers is fetched without the key; only the calls for deliveries carry it.
    EXPECT_FALSE(carriers[0].hasHeader("api-key"));
    EXPECT_EQ(lists[0].method, "GET");
    EXPECT_EQ(lists[0].rawQuery, "filter_mode=recent");
    EXPECT_EQ(lists[0].header("api-key"), "k-123");
    EXPECT_EQ(service->carrierName(QStringLiteral("dhl")), QStringLiteral("DHL Express"));
    // The answer names only dhl, so any other code falls back to its upper-case form.
    EXPECT_EQ(service->carrierName(QStringLiteral("brt")), QStringLiteral("BRT"));

    // Loaded once: a second refresh does not ask for the carriers again.
    clock = clock.addSecs(600);
    refresh(false);
    EXPECT_EQ(requestsTo(carriersPath).size(), 1);

    // The number is trimmed at its ends but keeps its inner space. An empty description is
    // replaced by the number as typed, blanks included, and an empty postcode is left out of the
    // body; comparing whole objects would reveal an extra member.
    EXPECT_EQ(add(QStringLiteral(" 1Z 12\t"), QStringLiteral("ups"), {}, {}), std::nullopt);
    EXPECT_EQ(add(QStringLiteral("X9"), QStringLiteral("brt"), QStringLiteral("Shoes"), QStringLiteral("20100")), std::nullopt);
    const QList<Request> adds = requestsTo(addPath);
    ASSERT_EQ(adds.size(), 2);
    EXPECT_EQ(adds[0].method, "POST");
    EXPECT_EQ(adds[0].header("api-key"), "k-123");
    EXPECT_EQ(adds[0].header("content-type"), "application/json");
    const QString language = ParcelService::languageCode();
    EXPECT_EQ(QJsonDocument::fromJson(adds[0].body).object(),
              (QJsonObject{{"tracking_number", "1Z 12"}, {"carrier_code", "ups"}, {"description", " 1Z 12\t"},
                           {"language", language}}));
    EXPECT_EQ(QJsonDocument::fromJson(adds[1].body).object(),
              (QJsonObject{{"tracking_number", "X9"}, {"carrier_code", "brt"}, {"description", "Shoes"},
                           {"language", language}, {"postcode", "20100"}}));

    EXPECT_EQ(ParcelService::languageCode(QLocale(QLocale::Italian, QLocale::Italy)), QStringLiteral("it"));
    // The C locale has no real language, so English is the fallback.
    EXPECT_EQ(ParcelService::languageCode(QLocale::c()), QStringLiteral("en"));
}

// A message from the server wins over the fixed texts, even with status 429. "success" must be a
// real boolean: the string "yes" counts as an unreadable answer. The adds follow each other
// without moving the clock, so they are not throttled.
TEST_F(ParcelServiceTest, AddAnswers)
{
    make();
    struct Case
    {
        Answer answer;
        std::optional<QString> result;
    } cases[] = {
        {{200, R"({"success":true})"}, std::nullopt},
        {{429, R"({"success":false,"error_message":"Only 20 a day"})"}, QStringLiteral("Only 20 a day")},
        {{200, R"({"success":false})"}, QStringLiteral("Parcel didn't accept it.")},
        {{200, R"({"success":"yes"})"}, QStringLiteral("Parcel is unreachable.")},
        {{200, {}, "application/json", {}, 0, Answer::Action::Close}, QStringLiteral("Parcel is unreachable.")},
    };
    for (const Case &c : cases) {
        addAnswer = c.answer;
        EXPECT_EQ(add(QStringLiteral("1"), QStringLiteral("dhl"), {}, {}), c.result) << c.answer.body.toStdString();
    }
}

// The first list only sets the remembered states, so code 4 posts nothing there. In later lists a
// parcel seen for the first time does post if its state calls for it, as gls 3 does. Without a
// description the tracking number is used in the text, and markup in a description is passed on
// unchanged.
TEST_F(ParcelServiceTest, NotifiesStateChangesAfterTheFirstList)
{
    make();
    struct Step
    {
        QList<QByteArray> deliveries;
        QList<FakeNotifier::Post> posts; // posted by this step
    } steps[] = {
        {{delivery("dhl", "1", 4, "Shoes")}, {}},
        {{delivery("dhl", "1", 0, "Shoes")},
         {{QStringLiteral("parcel-done-dhl|1"), QStringLiteral("Delivered"), QStringLiteral("Shoes has been delivered.")}}},
        {{delivery("dhl", "1", 0, "Shoes")}, {}},
        {{delivery("dhl", "1", 0, "Shoes"), delivery("ups", "2", 2)}, {}},
        // A code without a state keeps the remembered one and posts nothing.
        {{delivery("ups", "2", 12)}, {}},
        {{delivery("ups", "2", 4)},
         {{QStringLiteral("parcel-out-ups|2"), QStringLiteral("Out for delivery"), QStringLiteral("2 arrives today.")}}},
        {{delivery("ups", "2", 4), delivery("gls", "3", 3, "<b>Lamp</b>")},
         {{QStringLiteral("parcel-pickup-gls|3"), QStringLiteral("Ready for pickup"),
           QStringLiteral("<b>Lamp</b> is waiting to be picked up.")}}},
    };
    for (const Step &s : steps) {
        // Remembering the count before the refresh lets mid() pick out the posts of this step
        // alone.
        const qsizetype before = notifier.posts.size();
        listAnswer = {200, list(s.deliveries)};
        clock = clock.addSecs(600);
        refresh(false);
        EXPECT_EQ(notifier.posts.mid(before), s.posts) << s.deliveries.join(',').toStdString();
    }
}

TEST_F(ParcelServiceTest, AnAnswerForAnEarlierKeyIsDropped)
{
    make();
    listAnswer = {200, list({delivery("dhl", "1", 4), delivery("ups", "2", 0)})};
    listAnswer.delayMs = 300;
    // Called directly because the refresh() helper would wait for the answer, and the key has to
    // go while the request is still open.
    service->refresh(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listRequests() == 1; }, 3000));

    removeKey(QStringLiteral("parcel"));
    service->keyChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service->hasKey(); }, 3000));
    // Longer than the 300 ms delay, so the late answer has had time to arrive and be dropped
    // before the checks.
    QTest::qWait(500);
    EXPECT_TRUE(service->deliveries().isEmpty());
    EXPECT_EQ(service->status(), QString());
    EXPECT_FALSE(service->lastUpdate());
    EXPECT_TRUE(notifier.posts.isEmpty());
}

// lastFetch() records that a request was made, even if its answer was useless; lastUpdate() moves
// only when a list is accepted, and an empty list counts.
TEST_F(ParcelServiceTest, UpdatedTimeIsTheLastAcceptedList)
{
    make();
    listAnswer = {200, "nope"};
    refresh(false);
    EXPECT_TRUE(service->lastFetch());
    EXPECT_FALSE(service->lastUpdate());

    listAnswer = {200, list({})};
    clock = clock.addSecs(600);
    const QDateTime accepted = clock;
    refresh(false);
    EXPECT_EQ(service->lastUpdate(), accepted);

    clock = clock.addSecs(30);
    ASSERT_EQ(add(QStringLiteral("1"), QStringLiteral("dhl"), {}, {}), std::nullopt);
    // A successful add shifts the throttle anchor, but must not make the list look newer than it
    // is.
    EXPECT_EQ(service->lastUpdate(), accepted);
    listAnswer = {200, R"({"success":false})"};
    clock = clock.addSecs(600);
    refresh(false);
    EXPECT_EQ(service->lastUpdate(), accepted);
}

TEST_F(ParcelServiceTest, TimerTicksOnlyWhileTheTileAndTheSourceAreOn)
{
    // start() relies on real timer ticks, so the interval is 30 ms. The handler moves the clock by
    // 600 s at each request, or the 540 s window would hold back the ticks after the first.
    make(std::chrono::milliseconds(30));
    // Every tick is past the periodic window.
    routes[deliveriesPath] = [this](const Request &) {
        clock = clock.addSecs(600);
        return listAnswer;
    };
    service->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return listRequests() >= 3; }, 3000));

    // A request already on its way may still land; what counts is that no tick asks again.
    QSignalSpy ticks(&service->pollTimer(), &QTimer::timeout);
    DeliveriesPrefs::shared().setDeliverySource(DeliverySource::manual);
    EXPECT_FALSE(service->isTimerRunning());
    // Five intervals long, enough for a timer still running to show up in the spy.
    QTest::qWait(150);
    EXPECT_EQ(ticks.count(), 0);
    const qsizetype stopped = listRequests();

    // Switching the source back is enough to resume polling; start() is not called again.
    DeliveriesPrefs::shared().setDeliverySource(DeliverySource::parcel);
    EXPECT_TRUE(QTest::qWaitFor([&] { return listRequests() > stopped; }, 3000));
}

// At launch a dozen services ask the secret store at once and it may not answer in time: that
// says nothing about the key, so the service neither clears what it shows nor asks for the key
// to be added, and asks the store again soon.
// A secret store that is slow to answer (at login, on a busy machine) is not "no key": the tile
// waits rather than ask for a key the user has stored.
TEST_F(ParcelServiceTest, TheTileAsksForAKeyOnlyOnceTheStoreHasSaidThereIsNone)
{
    // Far more failures than the reads made in 200 ms, so no lookup gets an answer during the
    // first checks.
    store.failReads = 1000;
    make();
    SeventeenTrackService tracker(SeventeenTrackService::Options{&prefs, &keychain, &http, clockFunction()});
    DeliveriesModel model(DeliveriesPrefs::shared(), *service, tracker);
    service->start();
    QTest::qWait(200);
    EXPECT_FALSE(service->keyKnown());
    EXPECT_FALSE(model.needsKey());
    EXPECT_EQ(model.emptyText(), QStringLiteral("Loading…"));

    store.failReads = 0;
    refresh(true);
    EXPECT_TRUE(service->keyKnown());
    EXPECT_FALSE(model.needsKey());

    // The clock has not moved since the last forced refresh, yet the next one still finds the key
    // gone: the lookup is not subject to the request window.
    removeKey(QStringLiteral("parcel"));
    refresh(true);
    EXPECT_TRUE(model.needsKey());
    EXPECT_EQ(model.emptyText(), QStringLiteral("Add your Parcel key"));
}

TEST_F(ParcelServiceTest, AStoreThatDoesNotAnswerIsAskedAgainNotTakenForNoKey)
{
    store.failReads = 2 * Keychain::readAttempts; // the constructor's lookup and the first refresh
    service = std::make_unique<ParcelService>(ParcelService::Options{
        &prefs, &keychain, &http, clockFunction(), std::chrono::minutes(10), nullptr, std::chrono::milliseconds(50)});
    service->start();
    // The poll interval is ten minutes, so within these 5 s the list can only come from the
    // service's own retry, kept short by the 50 ms above.
    EXPECT_TRUE(QTest::qWaitFor([&] { return service->deliveries().size() == 1; }, 5000));
    EXPECT_TRUE(service->hasKey());
    // Zero shows that both lookups really failed before the one that found the key.
    EXPECT_EQ(store.failReads, 0);
}

} // namespace
