/*
 * Runs SeventeenTrackService against canned answers, a controlled clock and a replaceable key.
 * Unlike the Parcel tests, these read results from DeliveriesPrefs: a refresh takes the parcels
 * stored there, asks about the undelivered ones in chunks and writes what it learns back. A test
 * therefore stores its parcels first, sets statuses or replaces the route, and calls make() and
 * refresh(), then looks at stored(), the recorded requests or the posts. Later refreshes need the
 * clock moved past the throttle window.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "DeliveriesFixture.h"
#include "RecordCoding.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"
#include "Widgets/Deliveries/SeventeenTrackService.h"

namespace {

const QString trackPath = QStringLiteral("/track/v2.4/gettrackinfo");
const QString registerPath = QStringLiteral("/track/v2.4/register");

// Without a status the parcel counts as undelivered and as never heard of, which matters for both
// asking and notifying.
TrackedParcel parcel(const QString &number, std::optional<QString> status = {}, const QString &title = {})
{
    TrackedParcel p;
    p.number = number;
    p.status = status;
    p.title = title;
    return p;
}

// The body is a bare JSON array of objects. A body that is not one gives an empty list, and an
// element without a number gives an empty string, so comparisons fail instead of crashing.
QStringList numbersOf(const QByteArray &body)
{
    QStringList numbers;
    for (const QJsonValue &v : QJsonDocument::fromJson(body).array())
        numbers.append(v.toObject().value(QStringLiteral("number")).toString());
    return numbers;
}

// An accepted result with a status and one provider event.
QJsonObject result(const QString &number, const QString &status)
{
    // The event's description is built from the status, so a test can tell from a stored event
    // which answer it came from.
    return QJsonObject{
        {"number", number},
        {"track_info",
         QJsonObject{{"latest_status", QJsonObject{{"status", status}}},
                     {"tracking", QJsonObject{{"providers", QJsonArray{QJsonObject{{"events",
                          QJsonArray{QJsonObject{{"description", status + " event"},
                                                 {"time_iso", "2024-05-03T14:05:00+02:00"},
                                                 {"location", "Milano"}}}}}}}}}}},
    };
}

// Numbers left out of accepted are simply not answered; the answer as a whole still succeeds.
QByteArray answer(const QJsonArray &accepted)
{
    return QJsonDocument(QJsonObject{{"code", 0}, {"data", QJsonObject{{"accepted", accepted}}}}).toJson();
}

class SeventeenTrackServiceTest : public DeliveriesFixture
{
protected:
    // The track route goes through a lambda that calls the member when a request arrives, so it
    // always uses the current track and statuses.
    SeventeenTrackServiceTest()
    {
        putKey(QStringLiteral("17track"), "t-456");
        DeliveriesPrefs::shared().setDeliverySource(DeliverySource::seventeenTrack);
        routes[trackPath] = [this](const Request &r) { return track(r); };
        routes[registerPath] = [this](const Request &) { return registerAnswer; };
    }

    SeventeenTrackService &make()
    {
        service = std::make_unique<SeventeenTrackService>(
            SeventeenTrackService::Options{&prefs, &keychain, &http, clockFunction()});
        return *service;
    }
    void refresh(bool force)
    {
        await([&](auto done) { service->refresh(force, done); });
    }
    // Returns nullopt when the number is registered, else the message for the user. As error is
    // captured by reference, the wait must last until the callback has run.
    std::optional<QString> registerNumber(const QString &number)
    {
        std::optional<QString> error;
        await([&](auto done) {
            service->registerNumber(number, [&, done](const std::optional<QString> &e) {
                error = e;
                done();
            });
        });
        return error;
    }
    // Read afresh from the shared prefs each time, because a copy taken before a refresh would not
    // show its results.
    QList<TrackedParcel> stored() const { return DeliveriesPrefs::shared().trackedParcels(); }

    // Answers every asked number with the status set for it (if any).
    std::function<Answer(const Request &)> track = [this](const Request &r) {
        QJsonArray accepted;
        for (const QString &n : numbersOf(r.body)) {
            // A number without an entry gets no result, and its parcel stays as it was.
            if (statuses.contains(n))
                accepted.append(result(n, statuses.value(n)));
        }
        return Answer{200, answer(accepted)};
    };
    QHash<QString, QString> statuses;
    Answer registerAnswer{200, R"({"code":0,"data":{"accepted":[{"number":"X"}],"rejected":[]}})"};
    std::unique_ptr<SeventeenTrackService> service;
};

// One refresh sends as many requests as it needs, with the stored order kept within and across
// chunks.
TEST_F(SeventeenTrackServiceTest, AsksUndeliveredNumbersInChunksOfFortyInOrder)
{
    QList<TrackedParcel> parcels;
    QStringList expected;
    for (int i = 0; i < 100; ++i) {
        // Padding to three digits, as in N007, keeps the numbers the same length and distinct.
        const QString number = QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'));
        // Every twentieth is delivered and never asked again.
        const bool delivered = i % 20 == 7;
        // The remainder 7 picks 7, 27, 47, 67 and 87, so 95 of the 100 are asked: 40, 40 and 15.
        // The delivered ones are dropped before the split, or the chunks would come out shorter
        // than 40.
        parcels.append(parcel(number, delivered ? std::optional(QStringLiteral("Delivered")) : std::nullopt));
        if (!delivered)
            expected.append(number);
    }
    ASSERT_EQ(expected.size(), 95);
    DeliveriesPrefs::shared().setTrackedParcels(parcels);
    make();
    refresh(false);

    const QList<Request> asked = requestsTo(trackPath);
    ASSERT_EQ(asked.size(), 3);
    QStringList all;
    for (const Request &r : asked) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.header("17token"), "t-456");
        EXPECT_EQ(r.header("content-type"), "application/json");
        all += numbersOf(r.body);
    }
    EXPECT_EQ(numbersOf(asked[0].body).size(), 40);
    EXPECT_EQ(numbersOf(asked[1].body).size(), 40);
    EXPECT_EQ(numbersOf(asked[2].body).size(), 15);
    EXPECT_EQ(all, expected);
}

// A chunk whose answer can't be read in full is dropped whole, while the chunks before and after
// it still count.
TEST_F(SeventeenTrackServiceTest, ABadChunkIsSkippedAndTheFirstMatchTakesTheAnswer)
{
    QList<TrackedParcel> parcels;
    for (int i = 0; i < 80; ++i)
        parcels.append(parcel(QStringLiteral("N%1").arg(i)));
    // This makes 81 parcels, so the twin is alone in the third chunk. Its answer goes to the first
    // parcel with that number, at index 79, and the twin at index 80 stays without a status.
    parcels.append(parcel(QStringLiteral("N79"), {}, QStringLiteral("the twin")));
    DeliveriesPrefs::shared().setTrackedParcels(parcels);
    statuses = {{QStringLiteral("N0"), QStringLiteral("InTransit")},
                {QStringLiteral("N45"), QStringLiteral("InTransit")},
                {QStringLiteral("N79"), QStringLiteral("OutForDelivery")},
                {QStringLiteral("N80"), QStringLiteral("InTransit")}};
    // The handler captures this local by reference, which holds because requests are made only
    // while refresh() below is waiting.
    int chunk = 0;
    routes[trackPath] = [&](const Request &r) {
        // The second chunk's answer holds an accepted result without a number.
        if (++chunk == 2)
            return Answer{200, R"({"code":0,"data":{"accepted":[{"number":"N45"},{"track_info":{}}]}})"};
        return track(r);
    };
    make();
    refresh(false);

    const QList<TrackedParcel> after = stored();
    EXPECT_EQ(after[0].status, QStringLiteral("InTransit"));
    EXPECT_EQ(after[0].updated, clock);
    // N45 has a proper number in the second answer, but the malformed result after it spoils the
    // chunk, so it gets nothing.
    EXPECT_FALSE(after[45].status);
    EXPECT_EQ(after[79].status, QStringLiteral("OutForDelivery"));
    EXPECT_FALSE(after[80].status);
    ASSERT_EQ(after[0].events.size(), 1);
    EXPECT_EQ(after[0].events[0].description, QStringLiteral("InTransit event"));
    EXPECT_EQ(after[0].events[0].location, QStringLiteral("Milano"));
    EXPECT_TRUE(after[0].events[0].date);
}

// With no providers listed, latest_event becomes the only event. The answer also has no code
// member, which is no reason to refuse it.
TEST_F(SeventeenTrackServiceTest, LatestEventStandsInForMissingProviders)
{
    DeliveriesPrefs::shared().setTrackedParcels({parcel(QStringLiteral("A1"), QStringLiteral("InfoReceived"))});
    routes[trackPath] = [](const Request &) {
        return Answer{200, R"({"data":{"accepted":[{"number":"A1","track_info":{"latest_status":{"status":"InTransit"},
            "latest_event":{"description":"Arrived in Bologna","location":null},
            "time_metrics":{"estimated_delivery_date":{"from":"2024-05-06"}},
            "tracking":{"providers":[]}}}]}})"};
    };
    make();
    refresh(false);
    const TrackedParcel p = stored().first();
    EXPECT_EQ(p.status, QStringLiteral("InTransit"));
    // The null location and the absent time both become nullopt; the event is kept all the same.
    EXPECT_EQ(p.events, (QList<TrackedEvent>{{QStringLiteral("Arrived in Bologna"), std::nullopt, std::nullopt}}));
    // The start of the estimated range is kept as the text that was sent, not turned into a date.
    EXPECT_EQ(p.expected, QStringLiteral("2024-05-06"));
}

// A post needs a known earlier status and a different new one that is out for delivery, delivered
// or ready for pickup. A parcel with no status, or with an unknown one such as Bogus, therefore
// posts nothing even when it turns out to be delivered.
TEST_F(SeventeenTrackServiceTest, NotifiesOnlyChangesIntoTheThreeStates)
{
    struct Case
    {
        std::optional<QString> before;
        QString after;
        QString id; // empty: nothing posted
        QString title;
        QString body;
    } cases[] = {
        {std::nullopt, QStringLiteral("Delivered"), {}, {}, {}},
        {QStringLiteral("Bogus"), QStringLiteral("Delivered"), {}, {}, {}},
        {QStringLiteral("InTransit"), QStringLiteral("InTransit"), {}, {}, {}},
        {QStringLiteral("InTransit"), QStringLiteral("Exception"), {}, {}, {}},
        {QStringLiteral("InTransit"), QStringLiteral("OutForDelivery"), QStringLiteral("17t-out-"),
         QStringLiteral("Out for delivery"), QStringLiteral("Lamp arrives today.")},
        {QStringLiteral("OutForDelivery"), QStringLiteral("Delivered"), QStringLiteral("17t-done-"),
         QStringLiteral("Delivered"), QStringLiteral("Lamp has been delivered.")},
        {QStringLiteral("InTransit"), QStringLiteral("AvailableForPickup"), QStringLiteral("17t-pickup-"),
         QStringLiteral("Ready for pickup"), QStringLiteral("Lamp is waiting to be picked up.")},
    };
    make();
    for (const Case &c : cases) {
        const TrackedParcel p = parcel(QStringLiteral("A1"), c.before, QStringLiteral("Lamp"));
        // The service was made before these parcels were stored, so it has to read the list at
        // each refresh and not keep one from its start.
        DeliveriesPrefs::shared().setTrackedParcels({p});
        statuses = {{QStringLiteral("A1"), c.after}};
        notifier.posts.clear();
        // Half an hour is past the periodic window, so each case really asks.
        clock = clock.addSecs(1800);
        refresh(false);
        if (c.id.isEmpty()) {
            EXPECT_TRUE(notifier.posts.isEmpty()) << c.after.toStdString();
            continue;
        }
        // The post's id is built from the parcel's own id, not from its number, so that id has to
        // survive being stored and read back.
        const FakeNotifier::Post expected{c.id + RecordCoding::uuidText(p.id), c.title, c.body, {}, {}};
        EXPECT_EQ(notifier.posts, QList<FakeNotifier::Post>{expected});
        // The ids in posts use upper-case UUID text.
        EXPECT_EQ(RecordCoding::uuidText(p.id), RecordCoding::uuidText(p.id).toUpper());
    }
}

// A rejection with code -18019901 counts as success; other rejections give the server's message,
// or a fixed text if there is none. A non-zero top code, a 401 and an accepted entry without a
// number all lead to the message about the key, and only a failed connection is reported as
// unreachable.
TEST_F(SeventeenTrackServiceTest, RegisterAnswers)
{
    make();
    struct Case
    {
        Answer answer;
        std::optional<QString> result;
    } cases[] = {
        {{200, R"({"code":0,"data":{"accepted":[{"number":"X"}],"rejected":[]}})"}, std::nullopt},
        {{200, R"({"code":0,"data":{"accepted":[],"rejected":[{"number":"X","error":{"code":-18019901,"message":"known"}}]}})"},
         std::nullopt},
        {{200, R"({"code":0,"data":{"rejected":[{"error":{"code":-18019909,"message":"Bad number"}}]}})"},
         QStringLiteral("Bad number")},
        {{200, R"({"code":0,"data":{"rejected":[{"error":{"code":-18019909}}]}})"},
         QStringLiteral("17TRACK didn't accept that number.")},
        {{200, R"({"code":0,"data":{"rejected":[{"number":"X"}]}})"}, QStringLiteral("17TRACK didn't accept that number.")},
        {{200, R"({"code":-18010002,"data":{}})"}, QStringLiteral("Check your 17TRACK key.")},
        {{401, R"({"data":{"accepted":[]}})"}, QStringLiteral("Check your 17TRACK key.")},
        {{200, R"({"code":0,"data":{"accepted":[{"tag":"no number"}]}})"}, QStringLiteral("Check your 17TRACK key.")},
        {{200, {}, "application/json", {}, 0, Answer::Action::Close}, QStringLiteral("17TRACK is unreachable.")},
    };
    for (const Case &c : cases) {
        registerAnswer = c.answer;
        EXPECT_EQ(registerNumber(QStringLiteral("AB1")), c.result) << c.answer.body.toStdString();
    }
    const Request last = requestsTo(registerPath).last();
    EXPECT_EQ(numbersOf(last.body), QStringList{QStringLiteral("AB1")});
    EXPECT_EQ(last.header("17token"), "t-456");

    // As keyChanged() is not called, registerNumber() has to look the key up itself and stop
    // before sending anything.
    removeKey(QStringLiteral("17track"));
    const qsizetype asked = server.recorded().size();
    EXPECT_EQ(registerNumber(QStringLiteral("AB1")), QStringLiteral("Add your 17TRACK key first."));
    EXPECT_EQ(server.recorded().size(), asked);
}

// A forced refresh waits at 50 s and runs at 70 s. That request restarts the count, so a periodic
// one waits 1400 s after it and runs 1500 s after it.
TEST_F(SeventeenTrackServiceTest, ThrottleAndKeyChanges)
{
    DeliveriesPrefs::shared().setTrackedParcels({parcel(QStringLiteral("A1"))});
    make();
    refresh(false);
    ASSERT_EQ(requestsTo(trackPath).size(), 1);
    const QDateTime start = clock;
    struct Step
    {
        qint64 after;
        bool force;
        qsizetype requests;
    } steps[] = {{50, true, 1}, {70, true, 2}, {70 + 1400, false, 2}, {70 + 1500, false, 3}};
    for (const Step &s : steps) {
        clock = start.addSecs(s.after);
        refresh(s.force);
        EXPECT_EQ(requestsTo(trackPath).size(), s.requests) << s.after;
    }

    // A key removed 30 s after a refresh: known at once, nothing asked.
    clock = clock.addSecs(30);
    removeKey(QStringLiteral("17track"));
    service->keyChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !service->hasKey(); }, 3000));
    setKey(QStringLiteral("17track"), QStringLiteral("t-789"));
    service->keyChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return service->hasKey(); }, 3000));
    // Gives a wrongly sent request time to arrive. Unlike in ParcelService, a new key does not
    // lift the throttle: the last request is 30 s old, so the count stays at three.
    QTest::qWait(50);
    EXPECT_EQ(requestsTo(trackPath).size(), 3);

    // With every parcel delivered nothing is asked, but the window starts.
    DeliveriesPrefs::shared().setTrackedParcels({parcel(QStringLiteral("A1"), QStringLiteral("Delivered"))});
    // Past both windows, so the unchanged count comes from having no parcel left to ask about.
    clock = clock.addSecs(3600);
    refresh(true);
    EXPECT_EQ(requestsTo(trackPath).size(), 3);
}

TEST_F(SeventeenTrackServiceTest, WhatItLearnsSurvivesAReloadOfTheStore)
{
    DeliveriesPrefs::shared().setTrackedParcels({parcel(QStringLiteral("A1"), QStringLiteral("InTransit"), QStringLiteral("Lamp"))});
    statuses = {{QStringLiteral("A1"), QStringLiteral("OutForDelivery")}};
    make();
    refresh(false);
    ASSERT_EQ(stored().first().status, QStringLiteral("OutForDelivery"));

    // The flush comes first so that the reset finds the values written. A new DeliveriesPrefs then
    // has to read them back, where the shared one could still answer from memory.
    UserDefaults::flushAll();
    UserDefaults::resetAll();
    const QList<TrackedParcel> parcels = DeliveriesPrefs(UserDefaults::standard()).trackedParcels();
    ASSERT_EQ(parcels.size(), 1);
    EXPECT_EQ(parcels[0].status, QStringLiteral("OutForDelivery"));
    EXPECT_EQ(parcels[0].title, QStringLiteral("Lamp"));
    // The time of the update is stored too, and comes back as the same moment.
    EXPECT_EQ(parcels[0].updated, clock);
    ASSERT_EQ(parcels[0].events.size(), 1);
    EXPECT_EQ(parcels[0].events[0].description, QStringLiteral("OutForDelivery event"));
}

} // namespace
