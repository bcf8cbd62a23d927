#pragma once

#include <QAbstractListModel>

#include "Widgets/Calendar/CalendarTileModel.h"

// The calendar tile: today's current or next event in two lines (or a prompt to connect), and
// a "Join" button from a quarter of an hour before a meeting with a link until its end.
class CalendarWidgetModel : public CalendarTileModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString line1 READ line1 NOTIFY changed)
    Q_PROPERTY(QString line2 READ line2 NOTIFY changed)
    // The event's lines are one line each and bold on top; the prompts are secondary on top.
    Q_PROPERTY(bool showsEvent READ showsEvent NOTIFY changed)
    Q_PROPERTY(QUrl joinLink READ joinLink NOTIFY changed)
    Q_PROPERTY(QString joinHelp READ joinHelp NOTIFY changed)
    // The date badge: "TUE" over "15".
    Q_PROPERTY(QString badgeWeekday READ badgeWeekday NOTIFY changed)
    Q_PROPERTY(QString badgeDay READ badgeDay NOTIFY changed)

public:
    explicit CalendarWidgetModel(QObject *parent = nullptr) : CalendarWidgetModel(nullptr, parent) {}
    explicit CalendarWidgetModel(EventKitService *service, QObject *parent = nullptr);

    struct Summary
    {
        QString line1, line2;
        bool event = false;
    };
    static Summary summary(EventKitService::Access access, const QList<CalendarEvent> &events, const QDateTime &at);
    // "9:30 AM · in 12 min", the start time alone from an hour ahead, "Now · until 10:00 AM".
    static QString relativeTime(const CalendarEvent &event, const QDateTime &now);
    // The meeting link of the next event, from 900 seconds before its start until its end.
    static std::optional<QUrl> joinLinkAt(const QList<CalendarEvent> &events, const QDateTime &now);
    // "Join on Zoom".
    static QString joinHelpFor(const QUrl &url);

    QString line1() const { return current().line1; }
    QString line2() const { return current().line2; }
    bool showsEvent() const { return current().event; }
    QUrl joinLink() const { return joinLinkAt(service().events(), now()).value_or(QUrl()); }
    QString joinHelp() const;
    QString badgeWeekday() const;
    QString badgeDay() const;

    // A click on the tile: true when the agenda may open; otherwise access is asked for.
    Q_INVOKABLE bool click();

private:
    Summary current() const { return summary(service().calendarAccess(), service().events(), now()); }
};

class AgendaRows;

// The agenda popover: today's and tomorrow's events with their times and "Join" buttons. Its
// lines are built off the UI thread, once per change, and capped per day.
class AgendaModel : public CalendarTileModel
{
    Q_OBJECT
    QML_ELEMENT
    // AgendaRows: headings, events, "No events" and "N more events" lines, "Today" first.
    Q_PROPERTY(QAbstractListModel *rows READ rows CONSTANT)

public:
    explicit AgendaModel(QObject *parent = nullptr) : AgendaModel(nullptr, parent) {}
    explicit AgendaModel(EventKitService *service, QObject *parent = nullptr);

    struct Section
    {
        QString title;
        QList<CalendarEvent> events;
    };
    // Today's events (and those still running from an earlier day), then tomorrow's.
    static QList<Section> sections(const QList<CalendarEvent> &events, const QDateTime &now);
    // "All day", or "9:00 AM – 10:00 AM".
    static QString rowTime(const CalendarEvent &event);

    QAbstractListModel *rows() const;
    // Builds started so far, for tests.
    int builds() const { return m_builds; }

signals:
    // A build's lines are in `rows`.
    void rowsBuilt();

private:
    void rebuild();

    AgendaRows *m_rows;
    bool m_building = false;
    bool m_stale = false;
    int m_builds = 0;
};
