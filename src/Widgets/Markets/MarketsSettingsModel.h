#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Keychain;
class MarketsPrefs;

// The Markets page: the crypto ranking choices, the key links, and the stocks refresh that
// Return in the stock-quote key field asks for. The refresh waits until the key typed is the
// key stored, so the service never reads a half-saved or superseded key.
class MarketsSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {text, value}: one choice per ranking, in declaration order.
    Q_PROPERTY(QVariantList cryptoChoices READ cryptoChoices CONSTANT)
    Q_PROPERTY(int cryptoRanking READ cryptoRanking WRITE setCryptoRanking NOTIFY cryptoRankingChanged)
    Q_PROPERTY(QString stocksKeyLinkText READ stocksKeyLinkText CONSTANT)
    Q_PROPERTY(QString stocksKeyLink READ stocksKeyLink CONSTANT)
    // The stock symbols picker's view; empty while the program has none.
    Q_PROPERTY(QUrl stocksPicker READ stocksPicker CONSTANT)
public:
    static constexpr const char *stocksAccount = "finnhub";
    static constexpr const char *cryptoAccount = "coingecko";
    static constexpr const char *stocksKeyDomain = "finnhub.io";
    // How long Return waits for the key to be stored before refreshing with what is there.
    static constexpr int saveWaitMs = 3000;

    explicit MarketsSettingsModel(QObject *parent = nullptr);
    // Tests: another store, keychain and refresh.
    MarketsSettingsModel(MarketsPrefs &prefs, Keychain &keychain, std::function<void()> refreshStocks,
                         QObject *parent = nullptr);

    QVariantList cryptoChoices() const;
    int cryptoRanking() const;
    void setCryptoRanking(int ranking);
    QString stocksKeyLinkText() const;
    QString stocksKeyLink() const;
    static QUrl stocksPicker();

    // Return in the stock-quote key field, with the field's text.
    Q_INVOKABLE void stocksKeyAccepted(const QString &typed);

signals:
    void cryptoRankingChanged();

private:
    void keyStored(const QString &account);
    void refreshNow();

    MarketsPrefs &m_prefs;
    Keychain &m_keychain;
    std::function<void()> m_refreshStocks;
    bool m_refreshWanted = false;
    QTimer m_saveWait;
};
