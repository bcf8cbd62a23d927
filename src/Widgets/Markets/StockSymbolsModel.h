#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Widgets/Markets/StockSearch.h"

// The stock watch list as chips and as the tiles it makes (four symbols per stocks widget, up
// to four widgets), and the symbol search of the add popover.
class StockSymbolsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {symbol, title}
    Q_PROPERTY(QVariantList chips READ chips NOTIFY symbolsChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY symbolsChanged)
    // Per page: {number, slots: [{symbol, title, price, change, gain}]}; a slot without a
    // symbol is empty.
    Q_PROPERTY(QVariantList pages READ pages NOTIFY symbolsChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // {symbol, name, exchange}
    Q_PROPERTY(QVariantList matches READ matches NOTIFY matchesChanged)
public:
    static constexpr int maxSymbols = 16;
    static constexpr int searchPauseMs = 300;

    explicit StockSymbolsModel(QObject *parent = nullptr);
    // Tests: another service.
    explicit StockSymbolsModel(StocksService *service, QObject *parent = nullptr);

    QVariantList chips() const;
    bool canAdd() const;
    QVariantList pages() const;
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QVariantList matches() const { return m_search.matchItems(); }

    Q_INVOKABLE void remove(const QString &symbol);
    Q_INVOKABLE void add(const QString &symbol);
    // Return in the search field: the first match, else the text as typed.
    Q_INVOKABLE void addFromQuery();
    // A fresh search for a new popover.
    Q_INVOKABLE void resetSearch();

    static int pageCount(int symbols);
    static QString chipTitle(const QString &symbol);

signals:
    void symbolsChanged();
    void queryChanged();
    void matchesChanged();

private:
    StocksService &m_service;
    QString m_query;
    StockSearch m_search;
};
