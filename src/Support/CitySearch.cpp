/*
 * Debounces typed text into geocoder requests and turns the answers into a short list for QML.
 * search() stores the query and starts the pause timer, send() issues the request when the timer
 * runs out, and publish() replaces the list and signals the change.
 */
#include "Support/CitySearch.h"

#include "Support/TextTrim.h"


QString CitySearch::Result::full() const
{
    return subtitle.isEmpty() ? title : title + QStringLiteral(", ") + subtitle;
}

CitySearch::CitySearch(QObject *parent)
    : CitySearch(nullptr, parent)
{
}

// A geocoder passed in is kept as a plain pointer, so it must stay alive as long as searches can
// be sent.
CitySearch::CitySearch(Geocoder *geocoder, QObject *parent)
    : QObject(parent)
    , m_geocoder(geocoder ? geocoder : new Geocoder(nullptr, {}, this))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(typingPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &CitySearch::send);
}

QString CitySearch::effectiveQuery(const QString &query)
{
    const QString trimmed = trimBlanks(query);
    return trimmed.size() > 1 ? trimmed : QString();
}

CitySearch::Result CitySearch::resultFor(const GeocodedPlace &place)
{
    QStringList parts;
    // Skips a part that repeats the name or an earlier part: Berlin in region Berlin, Germany,
    // gets the subtitle "Germany", not "Berlin, Germany".
    for (const QString &part : {place.admin1, place.country}) {
        if (!part.isEmpty() && part != place.name && !parts.contains(part))
            parts.append(part);
    }
    return {place.name, parts.join(QStringLiteral(", ")), place.timeZone};
}

void CitySearch::search(const QString &query)
{
    m_pending = effectiveQuery(query);
    // Cancelled at the keystroke rather than in send(), so an older answer cannot change the list
    // during the pause.
    m_inFlight.cancel();
    if (m_pending.isEmpty()) {
        m_pause.stop();
        publish({});
        return;
    }
    // Starting a running timer restarts it, so each keystroke postpones the request by the full
    // pause.
    m_pause.start();
}

void CitySearch::send()
{
    m_inFlight.cancel();
    m_inFlight = m_geocoder->search(m_pending, maxResults, [this](std::optional<QList<GeocodedPlace>> places) {
        // A failed search keeps the suggestions there are.
        if (!places)
            return;
        QList<Result> results;
        for (const GeocodedPlace &place : *places) {
            const Result result = resultFor(place);
            // Equality ignores the time zone, so of two places with the same title and subtitle
            // the first one wins.
            if (!results.contains(result))
                results.append(result);
            if (results.size() == maxResults)
                break;
        }
        publish(std::move(results));
    });
}

void CitySearch::publish(QList<Result> results)
{
    // Only empty after empty stays silent; a non-empty list is signalled even when it equals the
    // old one.
    if (results.isEmpty() && m_results.isEmpty())
        return;
    m_results = std::move(results);
    emit resultsChanged();
}

QVariantList CitySearch::resultList() const
{
    QVariantList list;
    for (const Result &r : m_results) {
        list.append(QVariantMap{{QStringLiteral("title"), r.title},
                                {QStringLiteral("subtitle"), r.subtitle},
                                {QStringLiteral("full"), r.full()},
                                {QStringLiteral("timeZone"), r.timeZone}});
    }
    return list;
}
