/*
 * Fetches the Parcel account's deliveries, announces changes and sends new deliveries to the
 * account. A fetch loads the supported carriers first if none are held, then requests the list,
 * and applyList() turns the answer into deliveries, a status text and an update time. Each fetch
 * carries a generation number, and an answer whose generation is no longer current is dropped,
 * though its done callback still runs. The known states outlive single fetches and are what new
 * lists are compared with. addDelivery() runs outside that path and touches it only by moving the
 * time of the last fetch.
 */
#include "Widgets/Deliveries/ParcelService.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <utility>

#include "Support/Endpoints.h"
#include "Support/HttpClient.h"
#include "Support/Keychain.h"
#include "Support/Notifier.h"
#include "Support/ReadFailures.h"
#include "Widgets/Deliveries/DeliveriesLog.h"
#include "Support/TextTrim.h"
#include "Widgets/Deliveries/DeliveriesPrefs.h"

namespace {

// Shared by the list and the add request; the carriers request sets no deadline of its own.
constexpr std::chrono::seconds requestDeadline{60};

} // namespace

ParcelService::ParcelService(Options options, QObject *parent)
    : DeliverySourceService(DeliverySource::parcel, account, {forcedWindow, periodicWindow},
                            std::chrono::minutes(10), std::move(options), parent)
{
}

QString ParcelService::languageCode(const QLocale &locale)
{
    // These two name no real language, so they are caught before the conversion; a German locale
    // gives "de" whatever its country.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QStringLiteral("en");
    const QString code = QLocale::languageToCode(locale.language());
    return code.isEmpty() ? QStringLiteral("en") : code;
}

void ParcelService::setStatus(const QString &value)
{
    // Equal values stop here, so listeners hear the signal only for a real change and a repeated
    // refresh does not redraw anything.
    if (value == m_status)
        return;
    m_status = value;
    emit statusChanged();
}

void ParcelService::setDeliveries(const QList<ParcelDelivery> &value)
{
    if (value == m_deliveries)
        return;
    m_deliveries = value;
    emit deliveriesChanged();
}

void ParcelService::keyChanged()
{
    forgetFetches();
    refresh(true);
}

void ParcelService::keyRemoved()
{
    // Goes through the setter so that listeners are told, and only if there was something to
    // clear.
    setDeliveries({});
}

void ParcelService::fetch(quint64 generation, const QString &key, Done done)
{
    // The list request follows even when the carriers fail to load, because waiters are called
    // either way. The map then stays empty, and the next fetch tries again.
    if (m_carriers.isEmpty())
        loadCarriers([this, generation, key, done] { fetchList(generation, key, done); });
    else
        fetchList(generation, key, done);
}

void ParcelService::fetchList(quint64 generation, const QString &key, Done done)
{
    // Time may have passed while the carriers loaded, so the generation is tested before the key
    // is sent as well as after the answer. The caller is still told that this fetch has ended.
    if (!isCurrent(generation)) {
        if (done)
            done();
        return;
    }
    HttpRequest request;
    request.url = HttpClient::buildUrl(Endpoints::base(Endpoints::parcelApi), QStringLiteral("/external/deliveries/"),
                                       {{QStringLiteral("filter_mode"), QStringLiteral("recent")}});
    request.headers = {{"api-key", key.toUtf8()}};
    request.deadline = requestDeadline;
    http().send(request, this, [this, generation, done](const HttpResponse &response) {
        // A null body tells applyList() that no answer came, as opposed to one that came but does
        // not read.
        if (isCurrent(generation))
            applyList(response.answered() ? &response.body : nullptr);
        if (done)
            done();
    });
}

void ParcelService::applyList(const QByteArray *body)
{
    const std::optional<ParcelAnswers::List> answer = body ? ParcelAnswers::readList(*body) : std::nullopt;
    // This and the refusal below leave the deliveries and the update time alone, so the last good
    // list stays on show beside the new status.
    if (!answer) {
        ReadFailures::failed(lcDeliveries(), QStringLiteral("Parcel deliveries"),
                             body ? ReadFailures::unreadable(*body) : QStringLiteral("no answer"));
        setStatus(tr("Parcel is unreachable"));
        return;
    }
    if (!answer->success) {
        setStatus(answer->errorMessage.value_or(tr("Check your Parcel API key")));
        return;
    }
    ReadFailures::succeeded(lcDeliveries(), QStringLiteral("Parcel deliveries"));
    // A successful answer without a list counts as an empty one and clears the deliveries.
    const QList<ParcelDelivery> list = answer->deliveries.value_or(QList<ParcelDelivery>());
    // Must come before setDeliveries(): the baseline test inside looks at m_deliveries as it was
    // before this list.
    notifyChanges(list);
    setDeliveries(list);
    // Compares the raw code, so a delivery with an unknown code counts as active; only a list that
    // is empty or wholly delivered gets the text.
    const bool anyActive = std::any_of(list.cbegin(), list.cend(), [](const ParcelDelivery &d) {
        return d.statusCode != qint64(ParcelDelivery::State::delivered);
    });
    setStatus(anyActive ? QString() : tr("No active deliveries"));
    m_lastUpdate = now();
    emit lastUpdateChanged();
}

void ParcelService::notifyChanges(const QList<ParcelDelivery> &list)
{
    using State = ParcelDelivery::State;
    // The first list after launch (or the first one of an account that had none) only sets
    // the baseline: what was already the case is not news.
    const bool silent = m_knownStates.isEmpty() && m_deliveries.isEmpty();
    for (const ParcelDelivery &d : list) {
        const QString key = d.id();
        // The contains() test is needed because value() gives State 0, which is delivered, for a
        // missing key. A new parcel that is already delivered would then look unchanged.
        const std::optional<State> previous =
            m_knownStates.contains(key) ? std::optional(m_knownStates.value(key)) : std::nullopt;
        // Recorded before any skip below, so a silent first list still sets the baseline and the
        // same state is not announced again with the next list.
        m_knownStates.insert(key, d.effectiveState());
        if (silent || previous == d.effectiveState())
            continue;
        // Uses the strict mapping, not the effective state: an unknown code is remembered as in
        // transit but is never announced as such.
        const std::optional<State> reached = ParcelDelivery::state(d.statusCode);
        if (!reached)
            continue;
        const QString name = d.description.isEmpty() ? d.trackingNumber : d.description;
        switch (*reached) {
        // Each kind of notice has its own prefix before the row identity, as in
        // "parcel-done-dhl|12345", so the notices of one parcel have different identifiers.
        case State::delivered:
            Notifier::shared().post(QStringLiteral("parcel-done-") + key, tr("Delivered"),
                                    //: %1 is the parcel's description, such as “New headphones”.
                                    tr("%1 has been delivered.").arg(name));
            break;
        case State::readyForPickup:
            Notifier::shared().post(QStringLiteral("parcel-pickup-") + key, tr("Ready for pickup"),
                                    //: %1 is the parcel's description, such as “New headphones”.
                                    tr("%1 is waiting to be picked up.").arg(name));
            break;
        case State::outForDelivery:
            Notifier::shared().post(QStringLiteral("parcel-out-") + key, tr("Out for delivery"),
                                    //: %1 is the parcel's description, such as “New headphones”.
                                    tr("%1 arrives today.").arg(name));
            break;
        default:
            break;
        }
    }
}

void ParcelService::loadCarriers(Done done)
{
    if (!m_carriers.isEmpty()) {
        if (done)
            done();
        return;
    }
    // One request at a time; everyone waiting hears when it ends.
    m_carrierWaiters.append(done ? done : Done([] {}));
    // The waiting list doubles as the sign that a request is running, which is why a caller
    // without a callback is added as an empty function. Three calls in a row make one request and
    // three callbacks.
    if (m_carrierWaiters.size() > 1)
        return;
    HttpRequest request;
    request.url = HttpClient::buildUrl(Endpoints::base(Endpoints::parcelApi),
                                       QStringLiteral("/external/supported_carriers.json"));
    http().send(request, this, [this](const HttpResponse &response) {
        if (response.answered()) {
            if (std::optional<QHash<QString, Carrier>> carriers = ParcelAnswers::readCarriers(response.body)) {
                m_carriers = *carriers;
                emit carriersChanged();
            }
        }
        // The list is emptied before the callbacks run. A waiter that calls loadCarriers() again
        // after a failure then starts a new request and does not alter the list being walked.
        const QList<Done> waiters = std::exchange(m_carrierWaiters, {});
        for (const Done &waiter : waiters)
            waiter();
    });
}

QString ParcelService::carrierName(const QString &code) const
{
    // Until the carriers are loaded, or for a code they lack, "dhl" shows as "DHL".
    const auto it = m_carriers.constFind(code);
    return it != m_carriers.cend() ? it->name : code.toUpper();
}

void ParcelService::addDelivery(const QString &number, const QString &carrier, const QString &description,
                                const QString &postcode, AddDone done)
{
    // The key is read anew for each add. The callback is called without a test for an empty
    // function, so callers must pass a real one.
    keychain().read(account, this, [this, number, carrier, description, postcode, done](const std::optional<QString> &key) {
        if (!key) {
            done(tr("Add your Parcel API key first."));
            return;
        }
        // An empty description is replaced by the number as typed, so the parcel has a label in
        // the account.
        QJsonObject body{
            {QStringLiteral("tracking_number"), trimSpaceSeparators(number)},
            {QStringLiteral("carrier_code"), carrier},
            {QStringLiteral("description"), description.isEmpty() ? number : description},
            {QStringLiteral("language"), languageCode()},
        };
        if (!postcode.isEmpty())
            body.insert(QStringLiteral("postcode"), postcode);
        HttpRequest request;
        request.method = HttpRequest::Method::Post;
        request.url = HttpClient::buildUrl(Endpoints::base(Endpoints::parcelApi), QStringLiteral("/external/add-delivery/"));
        request.headers = {{"api-key", key->toUtf8()}};
        request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        request.contentType = "application/json";
        request.deadline = requestDeadline;
        http().send(request, this, [this, done](const HttpResponse &response) {
            const std::optional<ParcelAnswers::Add> answer =
                response.answered() ? ParcelAnswers::readAdd(response.body) : std::nullopt;
            if (!answer) {
                done(tr("Parcel is unreachable."));
                return;
            }
            // Only an accepted add reaches the set-back below. A last fetch 480 seconds ago is
            // past the forced window of 120, while the periodic window of 540 still has 60 to run.
            if (!answer->success) {
                done(answer->errorMessage.value_or(tr("Parcel didn't accept it.")));
                return;
            }
            // The new delivery shows on the next list: let a forced refresh through at once.
            setLastFetch(now().addSecs(-addSetBack));
            // Called after the set-back, so a callback that asks for a forced refresh already
            // finds the window open.
            done(std::nullopt);
        });
    });
}
