#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class StocksService;

// The stocks tiles: the service's quotes cut into chunks of four, one tile per chunk shown
// (a given page, or every chunk for the compact widget), and which tile's panel is open.
class StocksWidgetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY changed)
    // The one chunk to show; -1: every chunk.
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)
    // Per tile: {index, quotes (MarketQuote items), status}.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    // The tile whose panel is open; -1: none.
    Q_PROPERTY(int openTile READ openTile NOTIFY openTileChanged)

public:
    static constexpr int chunkSize = 4;

    explicit StocksWidgetModel(QObject *parent = nullptr);
    // Tests: another service.
    explicit StocksWidgetModel(StocksService *service, QObject *parent = nullptr);

    bool compact() const { return m_compact; }
    void setCompact(bool compact);
    int page() const { return m_page; }
    void setPage(int page);
    QVariantList tiles() const;
    int openTile() const { return m_openTile; }

    // The chunk indices shown for n quotes: the page alone when given, else every chunk (one,
    // empty, for no quotes).
    static QList<int> shownChunks(qsizetype quoteCount, std::optional<int> page);
    // The positions [first, end) of a chunk; empty for an index beyond the chunks.
    static std::pair<qsizetype, qsizetype> chunkRange(int index, qsizetype quoteCount);

    // A click on a tile opens its panel, or closes it when it is the open one.
    Q_INVOKABLE void toggle(int index);
    // The panel of a tile went away (outside click, Escape).
    Q_INVOKABLE void dismissed(int index);
    // The tile came on screen.
    Q_INVOKABLE void appeared();

signals:
    void changed();
    void openTileChanged();

private:
    void setOpenTile(int index);

    StocksService *m_service;
    bool m_compact = false;
    int m_page = -1;
    int m_openTile = -1;
};
