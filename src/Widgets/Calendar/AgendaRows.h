#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "Platform/CalendarStore.h"

// The agenda popover's lines, flat for one virtualised list: a day's heading, its events (or
// "No events") and, past the cap, how many more there are. Built whole off the UI thread and
// handed over at once.
class AgendaRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The agenda's lines come from AgendaModel.")

public:
    enum Kind { Heading, Event, Empty, More };
    Q_ENUM(Kind)
    struct Row
    {
        Kind kind = Event;
        QString title; // the heading, the event's title, or the text of an empty or more line
        QString time;
        QColor color;
        QUrl joinLink;
        QString joinHelp;
    };
    enum Role { KindRole = Qt::UserRole + 1, TitleRole, TimeRole, ColorRole, JoinLinkRole, JoinHelpRole };

    // A day holds at most this many event lines; the rest are counted in one line.
    static constexpr int maxEventsPerDay = 100;

    using QAbstractListModel::QAbstractListModel;

    // Today's and tomorrow's lines; pure, for any thread.
    static QList<Row> build(const QList<CalendarEvent> &events, const QDateTime &now);

    void setRows(QList<Row> rows);
    const QList<Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Row> m_rows;
};
