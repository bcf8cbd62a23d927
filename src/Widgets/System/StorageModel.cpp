/*
 * Keeps the latest disk reading and works out the texts, the fraction and the ring colour from it
 * on demand. The reader runs once at construction and then on the minute tick; all properties
 * share one changed() signal, sent when the reading or the tint differs.
 */
#include "Widgets/System/StorageModel.h"

#include <algorithm>

#include "Platform/SettingsPanes.h"
#include "Widgets/System/SystemFormats.h"

StorageModel::StorageModel(QObject *parent)
    : StorageModel([] { return SystemFiles::diskAt(QByteArrayLiteral("/")); }, &ClockTicker::shared(), parent)
{
}

StorageModel::StorageModel(Reader reader, ClockTicker *ticker, QObject *parent)
    : QObject(parent), m_reader(std::move(reader)), m_subscription(ticker, ClockTicker::Period::Minute)
{
    connect(ticker, &ClockTicker::minuteTick, this, &StorageModel::read);
    // Gives the first figures now and not at the next minute.
    read();
}

StorageModel::~StorageModel() = default;

void StorageModel::read()
{
    const std::optional<DiskUsage> usage = m_reader();
    if (usage == m_usage)
        return;
    // A failed read is stored too: available() turns false and the texts go empty, so no old
    // figures linger.
    m_usage = usage;
    emit changed();
}

double StorageModel::usedFraction(const DiskUsage &usage)
{
    if (usage.total < 1)
        return 0;
    // With 500 in total and 50 available this is 450 / 500 = 0.9, which ringColor() does not yet
    // paint red. More available than the total gives 0.
    return std::clamp(double(usage.total - usage.available) / double(usage.total), 0.0, 1.0);
}

QString StorageModel::percentText() const
{
    return SystemFormats::localePercent(usedFraction());
}

QString StorageModel::freeText() const
{
    //: %1 is an amount of disk space, such as “120 GB”.
    return m_usage ? tr("%1 free").arg(SystemFormats::fileBytes(double(m_usage->available))) : QString();
}

QString StorageModel::totalText() const
{
    //: %1 is the disk's size, such as “512 GB”.
    return m_usage ? tr("of %1").arg(SystemFormats::fileBytes(double(m_usage->total))) : QString();
}

void StorageModel::setWidgetTint(const QColor &tint)
{
    if (tint == m_widgetTint)
        return;
    m_widgetTint = tint;
    emit changed();
}

QColor StorageModel::ringColor(const DiskUsage &usage, const QColor &widgetTint)
{
    if (usage.total >= 1 && usedFraction(usage) > 0.9)
        return SystemFormats::red;
    return widgetTint.isValid() ? widgetTint : SystemFormats::orange;
}

void StorageModel::openSettings() const
{
    SettingsPanes::open(SettingsPanes::Pane::Storage);
}
