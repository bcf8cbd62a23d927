#pragma once

#include "Widgets/Calendar/CalendarTileModel.h"

// The day plan: today's timed events on an hour track, with the next one in a header line.
class DayPlanModel : public CalendarTileModel
{
    Q_OBJECT
    QML_ELEMENT
    // With a next event: its time ("Now" once it began) and title; else a status text.
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString nextTime READ nextTime NOTIFY changed)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY changed)
    Q_PROPERTY(QColor nextColor READ nextColor NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)

public:
    explicit DayPlanModel(QObject *parent = nullptr) : DayPlanModel(nullptr, parent) {}
    explicit DayPlanModel(EventKitService *service, QObject *parent = nullptr);

    struct Hours
    {
        int start = 8;
        int end = 20;
        bool operator==(const Hours &) const = default;
    };
    // The track covers 08:00 to 20:00 at least and widens to every event, up to midnight.
    static Hours hours(const QList<CalendarEvent> &todays);
    // Today's timed events that start today, in order.
    static QList<CalendarEvent> todays(const QList<CalendarEvent> &events, const QDateTime &now);

    struct Block
    {
        qreal left = 0, width = 0;
        qreal opacity = 0.9;
        QColor color;
        QString help;
    };
    struct Label
    {
        qreal center = 0;
        QString text;
    };
    struct Track
    {
        QList<Block> blocks;
        std::optional<qreal> marker; // the now marker's centre
        QList<Label> labels;
    };
    // The track's drawing for a width, as positions in points.
    static Track track(const QList<CalendarEvent> &todays, Hours hours, const QDateTime &now, qreal width);

    bool hasNext() const { return next().has_value(); }
    QString nextTime() const;
    QString nextTitle() const;
    QColor nextColor() const;
    QString status() const;
    QString countText() const;
    // The track for the width the view offers: {blocks: [{x, width, opacity, color, help}],
    // marker (or -1), labels: [{x, text}]}.
    Q_INVOKABLE QVariantMap trackFor(qreal width) const;

private:
    std::optional<CalendarEvent> next() const;
};
