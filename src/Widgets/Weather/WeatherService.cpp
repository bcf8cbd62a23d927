/*
 * Turns the configured city text into a published snapshot in two asynchronous steps: a geocoder
 * lookup, skipped when the same text was the last one found, then a forecast request at its
 * coordinates. Starts, city changes, polls and direct calls meet in refresh(), which cancels what
 * is under way and raises m_generation so that late answers are dropped. A debounce timer gathers
 * quick city edits into one refresh, and an invalid m_lastRefresh marks a refresh still owed. With
 * sample data the constructor fills the snapshot and sends nothing.
 */
#include "Widgets/Weather/WeatherService.h"

#include <QJSEngine>

#include "Preferences.h"
#include "Support/CitySearch.h"
#include "Support/Demo.h"
#include "Support/Endpoints.h"
#include "Support/Keychain.h"
#include "Support/ReadFailures.h"
#include "Support/TextTrim.h"
#include "Widgets/Weather/Forecast.h"
#include "Widgets/Weather/WeatherPrefs.h"
#include "Widgets/Weather/WeatherSamples.h"

namespace {

Q_LOGGING_CATEGORY(lcWeather, "tamsel.weather")

} // namespace

// A null preference or HTTP option falls back to the shared object. A missing geocoder is instead
// created here as a child of the service, with the same HTTP option passed on.
WeatherService::WeatherService(Options setup, QObject *parent)
    : Service(ServiceKey::weather, setup.prefs ? setup.prefs : &Preferences::shared(), parent)
    , m_prefs(setup.prefs ? *setup.prefs : Preferences::shared())
    , m_settings(setup.settings ? *setup.settings : WeatherPrefs::shared())
    , m_geocoder(setup.geocoder ? setup.geocoder : new Geocoder(setup.http, {}, this))
    , m_http(setup.http ? *setup.http : HttpClient::shared())
    , m_now(setup.now ? std::move(setup.now) : Clock([] { return QDateTime::currentDateTime(); }))
    , m_samples(setup.samples.value_or(sampleMode()))
    , m_interval(setup.interval)
    , m_status(tr("Loading…"))
{
    if (m_samples) {
        // Shown at once (the snapshot hooks grab a tile right after building it); nothing is sent.
        m_snapshot = WeatherSamples::snapshot(m_now());
        m_status.clear();
        // Leaves before any connection is made, so later city changes do not touch the sample.
        return;
    }
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(setup.debounce);
    // The city is read when the timer fires, so of several edits within the pause only the last is
    // looked up.
    connect(&m_debounce, &QTimer::timeout, this, [this] { refresh(m_pendingCity); });
    connect(&m_settings, &WeatherPrefs::cityChanged, this, &WeatherService::cityChanged);
    // Both must be set before the service runs: cityChanged() compares with the first, the
    // debounced refresh reads the second.
    m_lastCity = m_settings.city();
    m_pendingCity = m_lastCity;
    setPollInterval(m_interval);
    updateRunning();
}

WeatherService::~WeatherService()
{
    m_call.cancel();
    m_lookup.cancel();
}

bool WeatherService::sampleMode()
{
    return Demo::isOn() && !Endpoints::isOverridden(Endpoints::forecast)
           && !Endpoints::isOverridden(Endpoints::geocoding);
}

QVariant WeatherService::snapshotValue() const
{
    return m_snapshot ? QVariant::fromValue(*m_snapshot) : QVariant();
}

// For 45.4642 and 9.19 the query holds lat=45.4642 and lon=9.1900.
QUrl WeatherService::forecastUrl(double latitude, double longitude)
{
    // QString::number is locale-free: always "." and a minus sign for south and west.
    return HttpClient::buildUrl(Endpoints::base(Endpoints::forecast),
                                QStringLiteral("/weatherapi/locationforecast/2.0/complete"),
                                {{QStringLiteral("lat"), QString::number(latitude, 'f', 4)},
                                 {QStringLiteral("lon"), QString::number(longitude, 'f', 4)}});
}

QByteArray WeatherService::userAgent()
{
    // The forecast service asks every client to name itself.
    return QByteArrayLiteral("Tamsel/0.1.0 ") + QByteArray(Keychain::service.data(), Keychain::service.size());
}

std::optional<GeocodedPlace> WeatherService::choose(const QList<GeocodedPlace> &places, const QString &city)
{
    if (places.isEmpty())
        return std::nullopt;
    // The geocoder was asked only for the part before the first comma, so the full text is what
    // tells places of the same name apart.
    for (const GeocodedPlace &place : places) {
        if (CitySearch::resultFor(place).full() == city)
            return place;
    }
    return places.first();
}

QTimeZone WeatherService::zoneOf(const GeocodedPlace &place)
{
    const QByteArray id = place.timeZone.toUtf8();
    // Checked first, because a QTimeZone built from an unknown id is invalid.
    if (!id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id))
        return QTimeZone(id);
    return QTimeZone::systemTimeZone();
}

void WeatherService::onStart()
{
    // The current city counts as the first value: the first refresh follows after the pause.
    if (!m_lastRefresh.isValid())
        m_debounce.start();
    // Back on the bar after a pause longer than the interval: catch up at once.
    else if (m_lastRefresh.msecsTo(m_now()) >= m_interval.count())
        refresh(std::nullopt);
}

void WeatherService::onStop()
{
    // A city change still waiting is asked for on the next start.
    if (m_debounce.isActive()) {
        m_debounce.stop();
        // The invalid time sends onStart() into its debounce branch, which uses m_pendingCity. A
        // request already sent is not cancelled here.
        m_lastRefresh = QDateTime();
    }
}

void WeatherService::cityChanged()
{
    // The store signals every assignment; only a different text is a change.
    const QString city = m_settings.city();
    if (city == m_lastCity)
        return;
    m_lastCity = city;
    m_pendingCity = city;
    // Starting an active timer restarts it, so the pause counts from the last edit.
    if (isRunning())
        m_debounce.start();
    else
        m_lastRefresh = QDateTime(); // asked for on the next start
}

// A refresh still waiting in the debounce does not count.
bool WeatherService::isRefreshing() const
{
    return m_lookup.isActive() || m_call.isActive();
}

void WeatherService::refresh()
{
    refresh(std::nullopt);
}

void WeatherService::refresh(const std::optional<QString> &city)
{
    if (m_samples)
        return;
    // A newer refresh supersedes every earlier one still under way.
    const quint64 generation = ++m_generation;
    m_call.cancel();
    m_lookup.cancel();
    // Stamped when the attempt begins, so a failed one counts too: with the default interval, a
    // start within 30 minutes of it does not refresh at once.
    m_lastRefresh = m_now();

    // Only a missing argument falls back to the configured city; a given but blank text clears the
    // snapshot.
    const QString text = trimBlanks(city.value_or(m_settings.city()));
    if (text.isEmpty()) {
        setSnapshot(std::nullopt);
        setStatus(tr("Set a city"));
        return;
    }
    // Polls of an unchanged city skip the geocoder this way. Just one place is remembered, so
    // going back to an earlier city after another was found means a new lookup.
    if (m_located && m_located->city == text) {
        forecast(generation, text, m_located->place);
        return;
    }
    // "Springfield, Illinois" is searched as "Springfield"; choose() then compares the whole text.
    const QString name = trimBlanks(text.section(QLatin1Char(','), 0, 0));
    m_lookup = m_geocoder->search(name, geocoderResults,
                                  [this, generation, text](std::optional<QList<GeocodedPlace>> places) {
                                      if (generation != m_generation)
                                          return;
                                      // No answer, or none that reads: the request failed.
                                      if (!places) {
                                          failed();
                                          return;
                                      }
                                      const std::optional<GeocodedPlace> place = choose(*places, text);
                                      // An answer without places takes the old forecast down,
                                      // whereas a failed lookup leaves it.
                                      if (!place) {
                                          setSnapshot(std::nullopt);
                                          setStatus(tr("City not found"));
                                          return;
                                      }
                                      // Kept before the forecast is asked for, so if that request
                                      // fails the next refresh need not repeat the lookup.
                                      m_located = Located{text, *place};
                                      forecast(generation, text, *place);
                                  });
}

void WeatherService::forecast(quint64 generation, const QString &city, const GeocodedPlace &place)
{
    const QUrl url = forecastUrl(place.latitude, place.longitude);
    if (!url.isValid() || url.isEmpty()) {
        failed();
        return;
    }
    HttpRequest request;
    request.url = url;
    request.headers.append({QByteArrayLiteral("User-Agent"), userAgent()});
    m_call = m_http.send(request, this, [this, generation, city, place](const HttpResponse &response) {
        if (generation != m_generation)
            return;
        // Any status: the body decides.
        const auto entries = response.answered() ? Forecast::decode(response.body) : std::nullopt;
        // An empty list counts as a failure too. The dereference of entries below relies on this
        // check turning back a missing one.
        if (!ReadFailures::answer(lcWeather(), QStringLiteral("forecast"), response, entries && !entries->isEmpty())) {
            failed();
            return;
        }
        const QString name = place.name.isEmpty() ? city : place.name;
        // The status is left as it was: it shows only while there is no snapshot, and each branch
        // that clears the snapshot sets a new one.
        setSnapshot(Forecast::snapshot({name, place.latitude, place.longitude, zoneOf(place)}, *entries, m_now()));
    });
}

void WeatherService::failed()
{
    // The last good forecast stays on show.
    if (!m_snapshot)
        setStatus(tr("Weather offline"));
}

void WeatherService::setSnapshot(const std::optional<WeatherSnapshot> &snapshot)
{
    // Compares all fields, so a forecast equal to the one on show signals nothing.
    if (snapshot == m_snapshot)
        return;
    m_snapshot = snapshot;
    emit snapshotChanged();
}

void WeatherService::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}
