/*
 * Flattens the agenda's day sections into one list of rows and serves that list to QML through
 * roles. The static build step touches no model state, so it can run on a worker; its result then
 * goes to setRows, which swaps it in. Each row carries its final texts, colour and link, so
 * reading a role does no further work.
 */
#include "Widgets/Calendar/AgendaRows.h"

#include "Widgets/Calendar/CalendarWidgetModel.h"
#include "Widgets/Calendar/MeetingLink.h"

QList<AgendaRows::Row> AgendaRows::build(const QList<CalendarEvent> &events, const QDateTime &now)
{
    QList<Row> out;
    for (const AgendaModel::Section &s : AgendaModel::sections(events, now)) {
        out.append({Heading, s.title, {}, {}, {}, {}});
        if (s.events.isEmpty())
            out.append({Empty, AgendaModel::tr("No events"), {}, {}, {}, {}});
        // With 103 events in a day, 100 get a row and the line after the loop reports the other 3.
        const qsizetype shown = std::min<qsizetype>(s.events.size(), maxEventsPerDay);
        for (qsizetype i = 0; i < shown; ++i) {
            const CalendarEvent &e = s.events[i];
            const std::optional<QUrl> link = MeetingLink::find(e);
            const QString title = e.title.value_or(QString());
            out.append({Event, title.isEmpty() ? CalendarWidgetModel::tr("Untitled") : title, AgendaModel::rowTime(e),
                        CalendarTileModel::colorOf(e), link.value_or(QUrl()),
                        link ? CalendarWidgetModel::joinHelpFor(*link) : QString()});
        }
        if (const qsizetype rest = s.events.size() - shown; rest > 0)
            out.append({More, AgendaModel::tr("%n more events", nullptr, int(rest)), {}, {}, {}, {}});
    }
    return out;
}

void AgendaRows::setRows(QList<Row> rows)
{
    // The swap must happen between these two calls, so that views drop their old indexes and read
    // the rows afresh.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int AgendaRows::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent reports none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AgendaRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &r = m_rows[index.row()];
    switch (role) {
    case KindRole:
        return int(r.kind);
    case TitleRole:
        return r.title;
    case TimeRole:
        return r.time;
    case ColorRole:
        return r.color;
    case JoinLinkRole:
        return r.joinLink;
    case JoinHelpRole:
        return r.joinHelp;
    default:
        return {};
    }
}

QHash<int, QByteArray> AgendaRows::roleNames() const
{
    // QML delegates bind to these names; renaming one here breaks the bindings that use it.
    return {{KindRole, "kind"}, {TitleRole, "title"}, {TimeRole, "time"}, {ColorRole, "color"},
            {JoinLinkRole, "joinLink"}, {JoinHelpRole, "joinHelp"}};
}
