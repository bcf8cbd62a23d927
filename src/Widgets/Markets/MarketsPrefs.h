#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"
#include "Widgets/Markets/CryptoRanking.h"

// The markets family's settings: the stock symbols as typed and the order of the crypto list.
class MarketsPrefs : public QObject, public SharedSettings<MarketsPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString stockSymbols READ stockSymbols WRITE setStockSymbols NOTIFY stockSymbolsChanged)
    Q_PROPERTY(MarketsEnums::CryptoRanking cryptoRanking READ cryptoRanking WRITE setCryptoRanking NOTIFY cryptoRankingChanged)
    // The symbols, upper-cased, each once, in the order typed.
    Q_PROPERTY(QStringList stockSymbolList READ stockSymbolList NOTIFY stockSymbolsChanged)

public:
    explicit MarketsPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QString stockSymbols() const { return m_stockSymbols.get(); }
    void setStockSymbols(const QString &value) { m_stockSymbols.set(value); }
    CryptoRanking cryptoRanking() const { return m_cryptoRanking.get(); }
    void setCryptoRanking(CryptoRanking value) { m_cryptoRanking.set(value); }

    QStringList stockSymbolList() const;
    // The bar's stocks pages for the symbols stored there.
    static int pageCount(UserDefaults &defaults);
    Q_INVOKABLE void addStock(const QString &symbol);
    Q_INVOKABLE void removeStock(const QString &symbol);

signals:
    void stockSymbolsChanged();
    void cryptoRankingChanged();

private:
    Setting<QString> m_stockSymbols;
    Setting<CryptoRanking> m_cryptoRanking;
};
