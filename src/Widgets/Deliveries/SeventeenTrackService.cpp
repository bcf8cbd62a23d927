/*
 * Asks the tracking service about the stored numbers, merges its answers into the stored parcels
 * and announces the changes worth telling. A refresh enters at fetch, which splits the undelivered
 * numbers into chunks; askChunk sends these one after another, and each body that arrives goes to
 * apply, which rewrites the stored list and then calls notify. Registering a number takes a path
 * of its own: it reads the key itself, shares post with the refresh and reports through its
 * callback without touching the stored list. The stored parcels are the state that the steps of a
 * refresh share.
 */
#include "Widgets/Deliveries/SeventeenTrackService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "RecordCoding.h"
#include "Support/Endpoints.h"
#include "Support/HttpClient.h"
#include "Support/Keychain.h"
#include "Support/Notifier.h"
#include "Support/ReadFailures.h"
#include "Widgets/Deliveries/DeliveriesLog.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"
#include "Widgets/Deliveries/SeventeenTrackAnswers.h"

namespace {

// Set on each request separately, so a refresh of three chunks is not held to one minute in total.
constexpr std::chrono::seconds requestDeadline{60};

TrackedEvent trackedEvent(const SeventeenTrackAnswers::Event &e)
{
    // The stored description is not optional, so a missing one becomes an empty text. The date is
    // turned into display text here, in the system's zone and the default locale of this moment;
    // the stored text does not follow a later change of either.
    return {e.description.value_or(QString()), SeventeenTrackService::shortDate(e.timeIso), e.location};
}

} // namespace

SeventeenTrackService::SeventeenTrackService(Options options, QObject *parent)
    : DeliverySourceService(DeliverySource::seventeenTrack, account, {forcedWindow, periodicWindow},
                            std::chrono::minutes(30), std::move(options), parent)
{
}

void SeventeenTrackService::keyChanged()
{
    // Unlike the Parcel client, the last refresh's time stays: a change within a minute of it
    // refreshes nothing.
    refresh(true);
}

// Both operations take the same body, an array with one object per number, such as
// [{"number":"A"},{"number":"B"}]. The callback gets nothing when no usable answer came.
void SeventeenTrackService::post(const QString &operation, const QStringList &numbers, const QString &key,
                                 std::function<void(const std::optional<QByteArray> &body)> done)
{
    QJsonArray body;
    for (const QString &number : numbers)
        body.append(QJsonObject{{QStringLiteral("number"), number}});
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = HttpClient::buildUrl(Endpoints::base(Endpoints::seventeenTrackApi),
                                       QStringLiteral("/track/v2.4/") + operation);
    request.headers = {{"17token", key.toUtf8()}};
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    request.contentType = "application/json";
    request.deadline = requestDeadline;
    http().send(request, this, [done](const HttpResponse &response) {
        // What the body holds is judged by the caller; here only whether one came.
        if (ReadFailures::answer(lcDeliveries(), QStringLiteral("17TRACK"), response, response.answered()))
            done(response.body);
        else
            done(std::nullopt);
    });
}

void SeventeenTrackService::fetch(quint64 generation, const QString &key, Done done)
{
    // A status that maps to no state is unequal to delivered, so a parcel with an unrecognised
    // word is still asked about.
    QStringList pending;
    for (const TrackedParcel &parcel : settings().trackedParcels()) {
        if (state(parcel.status) != ParcelDelivery::State::delivered)
            pending.append(parcel.number);
    }
    // 90 pending numbers become chunks of 40, 40 and 10, as mid() stops at the end of the list.
    // With nothing pending there are no chunks, and askChunk finishes at once without a request.
    QList<QStringList> chunks;
    for (qsizetype i = 0; i < pending.size(); i += chunkSize)
        chunks.append(pending.mid(i, chunkSize));
    askChunk(generation, chunks, key, done);
}

void SeventeenTrackService::askChunk(quint64 run, QList<QStringList> chunks, const QString &key, Done done)
{
    // Ends the chain when the chunks are used up or a newer run has replaced this one. The
    // callback is called in both cases, so whoever waits for the refresh is not left waiting.
    if (chunks.isEmpty() || !isCurrent(run)) {
        if (done)
            done();
        return;
    }
    // Taken off before the lambda copies the list, so the next call sees a shorter one and the
    // chain comes to an end.
    const QStringList numbers = chunks.takeFirst();
    post(QStringLiteral("gettrackinfo"), numbers, key,
         [this, run, chunks, key, done](const std::optional<QByteArray> &body) {
             // The run may have been replaced while the request was under way, so it is checked
             // again before anything is stored. A chunk without a body is passed over, and the
             // following chunks are still asked.
             if (body && isCurrent(run))
                 apply(*body);
             askChunk(run, chunks, key, done);
         });
}

void SeventeenTrackService::apply(const QByteArray &body)
{
    // An unreadable answer changes nothing: the parcels keep what an earlier refresh stored.
    const auto answer = SeventeenTrackAnswers::readTrackInfo(body);
    if (!answer)
        return;
    for (const SeventeenTrackAnswers::TrackResult &result : answer->accepted) {
        // Read afresh for each result, because the whole list is written back below: each write
        // then builds on what is stored at that moment, the previous result's change included.
        QList<TrackedParcel> parcels = settings().trackedParcels();
        const auto it = std::find_if(parcels.begin(), parcels.end(),
                                     [&](const TrackedParcel &p) { return p.number == result.number; });
        // A number removed from the list while the request ran is not added again, and a result
        // without track information leaves its parcel as it was.
        if (it == parcels.end() || !result.trackInfo)
            continue;
        const SeventeenTrackAnswers::TrackInfo &info = *result.trackInfo;
        TrackedParcel p = *it;
        // Must be worked out before the status is overwritten; notify needs the state from before
        // the change.
        const std::optional<ParcelDelivery::State> old = state(p.status);
        p.status = info.status;
        p.events.clear();
        for (const SeventeenTrackAnswers::Event &e : info.firstProviderEvents)
            p.events.append(trackedEvent(e));
        // The latest event stands in as a history of one when the first provider lists no events.
        if (p.events.isEmpty() && info.latestEvent)
            p.events.append(trackedEvent(*info.latestEvent));
        p.expected = shortDate(info.estimatedFrom);
        p.updated = now();
        *it = p;
        // Stored before the notification goes out, so the list already holds the new status by
        // then.
        settings().setTrackedParcels(parcels);
        notify(p, old);
    }
}

// Compares states, not status words: two different words for the same state post nothing. The
// local now hides the now() that apply uses for the time.
void SeventeenTrackService::notify(const TrackedParcel &parcel, std::optional<ParcelDelivery::State> old)
{
    using State = ParcelDelivery::State;
    const std::optional<State> now = state(parcel.status);
    // A parcel's first recognised status is not news.
    if (!old || !now || now == old)
        return;
    const QString name = parcel.title.isEmpty() ? parcel.number : parcel.title;
    // The identifier joins the kind of news with the parcel's own id, so parcels with the same
    // title keep separate notifications, as do the different states of one parcel.
    const QString id = RecordCoding::uuidText(parcel.id);
    switch (*now) {
    case State::delivered:
        Notifier::shared().post(QStringLiteral("17t-done-") + id, tr("Delivered"),
                                //: %1 is the parcel's description, such as “New headphones”, or its tracking number.
                                tr("%1 has been delivered.").arg(name));
        break;
    case State::readyForPickup:
        Notifier::shared().post(QStringLiteral("17t-pickup-") + id, tr("Ready for pickup"),
                                //: %1 is the parcel's description, such as “New headphones”, or its tracking number.
                                tr("%1 is waiting to be picked up.").arg(name));
        break;
    case State::outForDelivery:
        Notifier::shared().post(QStringLiteral("17t-out-") + id, tr("Out for delivery"),
                                //: %1 is the parcel's description, such as “New headphones”, or its tracking number.
                                tr("%1 arrives today.").arg(name));
        break;
    // A change to another state is stored without a notification.
    default:
        break;
    }
}

// Each outcome below calls the callback once and goes no further: nothing for success, else the
// text to show.
void SeventeenTrackService::registerNumber(const QString &number, RegisterDone done)
{
    keychain().read(account, this, [this, number, done](const std::optional<QString> &key) {
        if (!key) {
            done(tr("Add your 17TRACK key first."));
            return;
        }
        post(QStringLiteral("register"), {number}, *key, [done](const std::optional<QByteArray> &body) {
            if (!body) {
                done(tr("17TRACK is unreachable."));
                return;
            }
            const auto answer = SeventeenTrackAnswers::readRegister(*body);
            if (!answer) {
                done(tr("Check your 17TRACK key."));
                return;
            }
            // Looked at before the envelope's code, so a refused number is reported by its own
            // error. One number was sent, so the first entry is the one that counts.
            if (answer->rejected && !answer->rejected->isEmpty()) {
                const SeventeenTrackAnswers::Rejected &first = answer->rejected->first();
                if (!first.hasError)
                    done(tr("17TRACK didn't accept that number."));
                else if (first.errorCode == alreadyRegistered)
                    done(std::nullopt);
                else
                    done(first.errorMessage.value_or(tr("17TRACK didn't accept that number.")));
                return;
            }
            // An absent code is unequal to 0 and so ends in the message about the key.
            if (answer->code == 0)
                done(std::nullopt);
            else
                done(tr("Check your 17TRACK key."));
        });
    });
}
