#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QThreadPool>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "Support/Service.h"
#include "Widgets/AIUsage/AIUsageCard.h"

class Preferences;
class QJSEngine;
class QQmlEngine;

// Gathers the usage cards: the local logs' cards (read on a low-priority worker) followed by
// the providers' cards, published together. Started by the tile's first appearance; then
// refreshes every 120 s while the AI usage tile is on the bar.
class AIUsageService : public Service, public SharedInstance<AIUsageService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Each card as {id, provider, symbol, color, title, value, hasFraction, fraction, detail}.
    Q_PROPERTY(QVariantList cards READ cardList NOTIFY cardsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    using Cards = QList<AIUsageCard>;
    // Runs on a worker thread; should return early once `cancelled` is set.
    using LocalProducer = std::function<Cards(const std::atomic<bool> &cancelled)>;
    // Runs on this thread; calls back once, unless `context` is gone first.
    using RemoteProducer = std::function<void(QObject *context, std::function<void(Cards)> done)>;

    struct Options
    {
        LocalProducer local;
        RemoteProducer remote;
        Preferences *prefs = nullptr; // none: the shared ones
        std::chrono::milliseconds interval{120000};
    };

    // The real producers: the logs under the user's home, the providers with the stored keys;
    // sample cards in the sample-data mode.
    static Options defaults();

    explicit AIUsageService(Options dependencies, QObject *parent = nullptr);
    ~AIUsageService() override;

    // Gathers every card afresh. Refreshes may overlap: only the newest one started publishes.
    Q_INVOKABLE void refresh();

    const Cards &cards() const { return m_cards; }
    QVariantList cardList() const;
    bool isLoading() const { return m_running > 0; }
    bool isStarted() const { return hasStarted(); }
    bool isTimerActive() const { return isPolling(); }

    // The bar of a row: how much of the track is filled (NaN: none) and in which colour.
    Q_INVOKABLE static double barFill(double fraction);
    Q_INVOKABLE static QColor barColor(double fraction, const QColor &providerColor);

    // The AI Usage page of the settings window.
    Q_INVOKABLE void openSettings();

    // What the timer does on each tick: nothing while the tile is not on the bar.
    void tick();

    // Ends reading at once (at quit); later refreshes publish nothing.
    void shutDown();

    static Cards sampleCards(const QDateTime &now);

signals:
    void cardsChanged();
    void isLoadingChanged();

private:
    friend class SharedInstance<AIUsageService>;
    static AIUsageService *makeShared();
    struct Refresh;
    void finish(const std::shared_ptr<Refresh> &refresh);
    // The first start() refreshes at once; later calls do nothing.
    void onStartCalled(bool first) override;
    void poll() override { tick(); }

    Options m_dependencies;
    Cards m_cards;
    QThreadPool m_pool;
    std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
    quint64 m_generation = 0;
    int m_running = 0;
};
