#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Widgets/Markets/StockSearch.h"

class MarketsPrefs;
class StocksService;

// The stocks panel: the watched symbols with their quotes, and the search field that looks
// symbols up while the user types and adds the chosen one.
class StocksPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Per watched symbol: {symbol, quote (a MarketQuote item)}, or {symbol, note} while it has
    // none, the note saying why (the service's status, else "Loading…").
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // {symbol, name, exchange}, without the symbols already watched.
    Q_PROPERTY(QVariantList matches READ matches NOTIFY matchesChanged)
    Q_PROPERTY(QString sourceNote READ sourceNote CONSTANT)

public:
    static constexpr int searchPauseMs = 250;

    explicit StocksPanelModel(QObject *parent = nullptr);
    // Tests: another store, service and pause.
    StocksPanelModel(MarketsPrefs *prefs, StocksService *service, int pauseMs, QObject *parent = nullptr);

    QVariantList rows() const;
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QVariantList matches() const { return m_search.matchItems(); }
    QString sourceNote() const;

    // Return in the field: the first match, else the text as typed; then the field empties.
    Q_INVOKABLE void submit();
    // A click on a match.
    Q_INVOKABLE void choose(const QString &symbol);
    Q_INVOKABLE void remove(const QString &symbol);

signals:
    void rowsChanged();
    void queryChanged();
    void matchesChanged();

private:
    void addAndClear(const QString &symbol);

    MarketsPrefs &m_prefs;
    StocksService &m_service;
    QString m_query;
    StockSearch m_search;
};
