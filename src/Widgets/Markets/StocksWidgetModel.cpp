/*
 * Cuts the service's quotes into chunks of up to four and gives QML one tile per chunk. tiles()
 * asks shownChunks which chunks to show and chunkRange where each lies, and is built anew on each
 * read; quotes, status, page and compact all announce changes through the one changed signal.
 * Which panel is open is kept apart from this, and toggle and dismissed both set it through
 * setOpenTile.
 */
#include "Widgets/Markets/StocksWidgetModel.h"

#include <algorithm>

#include "Widgets/Markets/StocksService.h"

StocksWidgetModel::StocksWidgetModel(QObject *parent)
    : StocksWidgetModel(nullptr, parent)
{
}

StocksWidgetModel::StocksWidgetModel(StocksService *service, QObject *parent)
    : QObject(parent)
    , m_service(service ? service : &StocksService::shared())
{
    connect(m_service, &StocksService::quotesChanged, this, &StocksWidgetModel::changed);
    connect(m_service, &StocksService::statusChanged, this, &StocksWidgetModel::changed);
}

void StocksWidgetModel::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    emit changed();
}

void StocksWidgetModel::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit changed();
}

QList<int> StocksWidgetModel::shownChunks(qsizetype quoteCount, std::optional<int> page)
{
    if (page)
        return {*page};
    QList<int> indices;
    // The minimum of 1 yields chunk 0 even without quotes, so there is a tile to carry the status.
    // Nine quotes give starts 0, 4 and 8, hence chunks 0, 1 and 2.
    for (qsizetype start = 0; start < std::max<qsizetype>(quoteCount, 1); start += chunkSize)
        indices.append(int(start / chunkSize));
    return indices;
}

std::pair<qsizetype, qsizetype> StocksWidgetModel::chunkRange(int index, qsizetype quoteCount)
{
    if (index < 0)
        return {0, 0};
    // Both ends are capped at the count: of nine quotes, chunk 2 is [8, 9), and chunk 3 becomes
    // [9, 9), which is empty. Widening the index before multiplying keeps a large page from
    // overflowing int.
    const qsizetype first = std::min<qsizetype>(qsizetype(index) * chunkSize, quoteCount);
    const qsizetype end = std::min<qsizetype>(qsizetype(index) * chunkSize + chunkSize, quoteCount);
    return {first, end};
}

QVariantList StocksWidgetModel::tiles() const
{
    const QVariantList quotes = m_service->quoteItems();
    const QString status = m_service->status().isEmpty() ? tr("Loading…") : m_service->status();
    QVariantList tiles;
    for (int index : shownChunks(quotes.size(), m_page >= 0 ? std::optional(m_page) : std::nullopt)) {
        const auto [first, end] = chunkRange(index, quotes.size());
        tiles.append(QVariantMap{{QStringLiteral("index"), index},
                                 {QStringLiteral("quotes"), quotes.mid(first, end - first)},
                                 {QStringLiteral("status"), status}});
    }
    return tiles;
}

void StocksWidgetModel::toggle(int index)
{
    setOpenTile(m_openTile == index ? -1 : index);
}

void StocksWidgetModel::dismissed(int index)
{
    // Only the open tile's own panel may close it; a late notice from tile 0 after tile 1 was
    // opened must not close tile 1.
    if (m_openTile == index)
        setOpenTile(-1);
}

void StocksWidgetModel::appeared()
{
    m_service->refresh();
}

void StocksWidgetModel::setOpenTile(int index)
{
    if (index == m_openTile)
        return;
    m_openTile = index;
    emit openTileChanged();
}
