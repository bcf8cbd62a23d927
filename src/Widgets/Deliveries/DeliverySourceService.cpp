/*
 * Looks up the key, throttles, and hands over to the derived source's fetch(). Each refresh() runs
 * in two steps, since the keychain answers through a callback, and the generation counter links
 * them: a step whose number is no longer current gives up. Start, poll and retry all take this
 * same path, so the key is read afresh each time.
 */
#include "Widgets/Deliveries/DeliverySourceService.h"

#include <utility>

#include "Preferences.h"
#include "Support/HttpClient.h"
#include "Support/Keychain.h"

DeliverySourceService::DeliverySourceService(DeliverySource source, const QString &account, Windows windows,
                                             std::chrono::milliseconds interval, Options options,
                                             QObject *parent)
    : Service(ServiceKey::deliveries, options.prefs ? options.prefs : &Preferences::shared(), parent, Starts::byTile)
    , m_source(source)
    , m_account(account)
    , m_windows(windows)
    , m_prefs(options.prefs)
    , m_settings(options.settings)
    , m_keychain(options.keychain)
    , m_http(options.http)
    , m_now(options.now ? std::move(options.now) : [] { return QDateTime::currentDateTimeUtc(); })
    , m_keyRetry(options.keyRetry)
{
    setPollInterval(options.interval.count() > 0 ? options.interval : interval);
    // needed() depends on the chosen source, so a change of source must have it evaluated again.
    connect(&settings(), &DeliveriesPrefs::deliverySourceChanged, this, &DeliverySourceService::updateRunning);

    // Only a cached key settles the matter at once. An empty cache proves nothing, so the state
    // stays unknown until the lookup below answers.
    if (!keychain().cached(m_account).value_or(QString()).isEmpty())
        m_hasKey = true;
    keychain().lookUp(m_account, this, [this](const Keychain::Lookup &found) {
        if (found.answered)
            setHasKey(found.key.has_value());
    });
}

Preferences &DeliverySourceService::prefs() const
{
    return m_prefs ? *m_prefs : Preferences::shared();
}

DeliveriesPrefs &DeliverySourceService::settings() const
{
    return m_settings ? *m_settings : DeliveriesPrefs::shared();
}

Keychain &DeliverySourceService::keychain() const
{
    return m_keychain ? *m_keychain : Keychain::shared();
}

HttpClient &DeliverySourceService::http() const
{
    return m_http ? *m_http : HttpClient::shared();
}

bool DeliverySourceService::needed() const
{
    // Runs from the first start() on, while a tick could refresh.
    return Service::needed() && settings().deliverySource() == m_source;
}

void DeliverySourceService::setHasKey(bool value)
{
    // An unknown state equals neither true nor false, so the first answer is signalled even when
    // it is "no key".
    if (m_hasKey == value)
        return;
    m_hasKey = value;
    emit hasKeyChanged();
}

void DeliverySourceService::forgetFetches()
{
    // Raising the number makes running lookups and fetches stale; clearing the time lets the next
    // refresh through the throttle.
    ++m_generation;
    m_lastFetch.reset();
}

void DeliverySourceService::refresh(bool force, Done done)
{
    // Taken before the lookup, so a key change or another fetch started meanwhile shows up as a
    // different number in the callback.
    const quint64 generation = m_generation;
    keychain().lookUp(m_account, this, [this, force, generation, done](const Keychain::Lookup &found) {
        const auto finish = [&done] {
            if (done)
                done();
        };
        if (generation != m_generation)
            return finish();
        // A store that did not answer says nothing about the key: keep what is shown, ask again.
        if (!found.answered) {
            // The retry is never forced, even after a forced request, and done runs now without
            // waiting for it.
            retryLater(m_keyRetry, [this] { refresh(false); });
            return finish();
        }
        if (!found.key) {
            setHasKey(false);
            keyRemoved();
            return finish();
        }
        setHasKey(true);
        const QDateTime at = now();
        const qint64 window = force ? m_windows.forced : m_windows.periodic;
        // The window is in seconds, the difference in milliseconds: with a window of 60, a refresh
        // after 59,999 ms is dropped and one after 60,000 ms goes ahead.
        if (m_lastFetch && m_lastFetch->msecsTo(at) < window * 1000)
            return finish();
        m_lastFetch = at;
        // From here done belongs to fetch(), which has to run it when its request ends.
        fetch(++m_generation, *found.key, done);
    });
}
