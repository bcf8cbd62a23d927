/*
 * Turns typed text into stock matches. setText() stops what is waiting or in flight and starts the
 * pause timer, which calls lookUp(); the answer passes through the filter into setMatches().
 * Earlier matches stay until an answer replaces them or the text becomes empty.
 */
#include "Widgets/Markets/StockSearch.h"

#include "Support/TextTrim.h"

StockSearch::StockSearch(int pauseMs, Filter filter, StocksService *service, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_filter(std::move(filter))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMs);
    connect(&m_pause, &QTimer::timeout, this, &StockSearch::lookUp);
}

StockSearch::~StockSearch()
{
    m_call.cancel();
}

QVariantList StockSearch::matchItems() const
{
    QVariantList items;
    for (const StockMatch &match : m_matches)
        items.append(match.item());
    return items;
}

void StockSearch::setText(const QString &text)
{
    // Comes before the test for empty text, so a late answer to the earlier text cannot refill the
    // matches just emptied.
    cancel();
    m_text = trimBlanks(text);
    if (m_text.isEmpty()) {
        setMatches({});
        return;
    }
    m_pause.start();
}

void StockSearch::cancel()
{
    m_pause.stop();
    m_call.cancel();
}

void StockSearch::lookUp()
{
    // The shared service is fetched only when a lookup runs, not at construction.
    StocksService &service = m_service ? *m_service : StocksService::shared();
    m_call = service.search(m_text, this, [this](const QList<StockMatch> &found) {
        QList<StockMatch> offered;
        for (const StockMatch &match : found) {
            if (!m_filter || m_filter(match))
                offered.append(match);
        }
        setMatches(offered);
    });
}

void StockSearch::setMatches(const QList<StockMatch> &matches)
{
    // An answer equal to the matches on show sends no signal.
    if (matches == m_matches)
        return;
    m_matches = matches;
    emit matchesChanged();
}
