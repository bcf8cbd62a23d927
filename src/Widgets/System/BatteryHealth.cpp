/*
 * Turns the system battery's readings into the tile's ring, texts and colour. The model reads once
 * when made and then on every tenth minute tick, and keeps the result in one optional: empty means
 * no battery, while a battery may still lack its capacity or its cycles. The getters compute from
 * that value on each call, so one changed signal refreshes them all.
 */
#include "Widgets/System/BatteryHealth.h"

#include <QCoreApplication>

#include "Platform/SettingsPanes.h"
#include "Platform/SystemFiles.h"
#include "Widgets/System/SystemFormats.h"

QString BatteryHealth::summary() const
{
    if (!capacity)
        return QCoreApplication::translate("BatteryHealth", "Unknown");
    return *capacity >= 0.8 ? QCoreApplication::translate("BatteryHealth", "Normal")
                            : QCoreApplication::translate("BatteryHealth", "Service recommended");
}

std::optional<BatteryHealth> BatteryHealth::from(const PowerSupply &battery)
{
    return BatteryHealth{PowerSupplies::cycleCount(battery), PowerSupplies::capacity(battery)};
}

std::optional<BatteryHealth> BatteryHealth::read(SystemFiles &files)
{
    const QList<PowerSupply> supplies = files.powerSupplies(true);
    const PowerSupply *battery = PowerSupplies::systemBattery(supplies);
    return battery ? from(*battery) : std::nullopt;
}

BatteryHealthModel::BatteryHealthModel(QObject *parent)
    : BatteryHealthModel(QStringLiteral("/"), &ClockTicker::shared(), parent)
{
}

BatteryHealthModel::BatteryHealthModel(const QString &root, ClockTicker *ticker, QObject *parent)
    : QObject(parent), m_root(root), m_subscription(ticker, ClockTicker::Period::Minute)
{
    // The shared minute tick, so the tile keeps no timer of its own.
    connect(ticker, &ClockTicker::minuteTick, this, [this] {
        // Ticks 10, 20, 30 and so on read; the constructor has already covered the start.
        if (++m_minutes % minutesBetweenReads == 0)
            read();
    });
    read();
}

BatteryHealthModel::~BatteryHealthModel() = default;

void BatteryHealthModel::read()
{
    SystemFiles files(m_root);
    const std::optional<BatteryHealth> health = BatteryHealth::read(files);
    if (health == m_health)
        return;
    m_health = health;
    emit changed();
}

double BatteryHealthModel::ringValue() const
{
    // No battery and no capacity both give 0 here; ringText() shows a dash for them, so they are
    // not taken for a real 0.
    return m_health ? m_health->capacity.value_or(0) : 0;
}

QString BatteryHealthModel::ringText() const
{
    if (!m_health || !m_health->capacity)
        return QStringLiteral("–");
    return QString::number(SystemFormats::wholePercent(*m_health->capacity));
}

QString BatteryHealthModel::summary() const
{
    return m_health ? m_health->summary() : QString();
}

QString BatteryHealthModel::cyclesText() const
{
    if (!hasCycles())
        return {};
    // The count is 64-bit but the plural takes an int, so it is held between 0 and the largest int
    // instead of wrapping.
    return tr("%n cycles", "", int(std::clamp<qint64>(*m_health->cycles, 0, std::numeric_limits<int>::max())));
}

void BatteryHealthModel::setWidgetTint(const QColor &tint)
{
    if (tint == m_widgetTint)
        return;
    m_widgetTint = tint;
    emit changed();
}

QColor BatteryHealthModel::ringTint(std::optional<double> capacity, const QColor &widgetTint)
{
    if (!capacity)
        return SystemFormats::gray;
    // The tint replaces only the green: 0.7 stays orange and 0.5 red under any tint.
    if (*capacity >= 0.8)
        return widgetTint.isValid() ? widgetTint : SystemFormats::green;
    return *capacity >= 0.6 ? SystemFormats::orange : SystemFormats::red;
}

void BatteryHealthModel::openSettings() const
{
    SettingsPanes::open(SettingsPanes::Pane::Power);
}
