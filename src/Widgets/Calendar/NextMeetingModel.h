#pragma once

#include "Widgets/Calendar/CalendarTileModel.h"

// The next meeting tile: today's running or next timed event with a countdown and a join button.
class NextMeetingModel : public CalendarTileModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // "9:00 AM – 9:30 AM  ·  in 12m"
    Q_PROPERTY(QString times READ times NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(QUrl joinLink READ joinLink NOTIFY changed)
    Q_PROPERTY(QString joinHelp READ joinHelp NOTIFY changed)

public:
    explicit NextMeetingModel(QObject *parent = nullptr) : NextMeetingModel(nullptr, parent) {}
    explicit NextMeetingModel(EventKitService *service, QObject *parent = nullptr);

    // "now" once it began; "in 12m" within the hour; "in 2h 5m" beyond.
    static QString countdown(const CalendarEvent &event, const QDateTime &now);

    bool hasNext() const { return next().has_value(); }
    QString title() const;
    QString times() const;
    QColor color() const;
    QUrl joinLink() const;
    QString joinHelp() const;

private:
    std::optional<CalendarEvent> next() const { return EventKitService::nextEvent(service().events(), now()); }
};
