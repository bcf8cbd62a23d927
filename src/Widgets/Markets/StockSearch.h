#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <functional>

#include "Widgets/Markets/MarketQuote.h"
#include "Widgets/Markets/StocksService.h"

// The symbol search behind a search field: a lookup starts only after a pause in typing, every
// new text cancels the lookup before it, and an empty text empties the matches at once. So the
// matches always belong to the latest text, or are empty.
class StockSearch : public QObject
{
    Q_OBJECT
public:
    // Which matches to offer, asked when the answer comes (empty: all).
    using Filter = std::function<bool(const StockMatch &)>;

    explicit StockSearch(int pauseMs, Filter filter = {}, StocksService *service = nullptr,
                         QObject *parent = nullptr);
    ~StockSearch() override;

    // The field's new text; blanks and tabs at its ends are not searched for.
    void setText(const QString &text);
    const QList<StockMatch> &matches() const { return m_matches; }
    QVariantList matchItems() const;
    // Whether a lookup is waiting or in flight.
    bool isPending() const { return m_pause.isActive() || m_call.isActive(); }

signals:
    void matchesChanged();

private:
    void lookUp();
    void cancel();
    void setMatches(const QList<StockMatch> &matches);

    StocksService *m_service;
    Filter m_filter;
    QString m_text;
    QTimer m_pause;
    StocksService::SearchCall m_call;
    QList<StockMatch> m_matches;
};
