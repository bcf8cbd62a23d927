/*
 * Works out which widget kinds the gallery shows and how they fall into category sections, and
 * hands both to QML as variant lists and maps. A new query or category runs update(), which
 * filters the whole catalogue again and keeps the result in m_kinds; a new column count leaves
 * that list alone. Sections are computed on each read from m_kinds and m_columns, so
 * resultsChanged must follow a change to either.
 */
#include "Settings/WidgetGalleryFilter.h"

#include <QVariantMap>

#include "WidgetKind.h"

// With no query and no category every offered kind passes, so the list can start as the full
// catalogue without running update().
WidgetGalleryFilter::WidgetGalleryFilter(QObject *parent)
    : QObject(parent)
    , m_kinds(offeredKinds())
{
}

bool WidgetGalleryFilter::isOffered(WidgetKind kind)
{
    return WidgetKinds::isOffered(kind);
}

QList<WidgetKind> WidgetGalleryFilter::offeredKinds()
{
    return WidgetKinds::offered();
}

QList<WidgetKind> WidgetGalleryFilter::filtered(const QString &query, std::optional<WidgetCategory> category)
{
    QList<WidgetKind> kinds;
    for (WidgetKind kind : offeredKinds()) {
        const WidgetCategory c = WidgetKinds::category(kind);
        if (category && c != *category)
            continue;
        // A match in either title is enough, so typing a category's name lists all its offered
        // kinds, whatever they are called themselves.
        if (!query.isEmpty() && !WidgetKinds::title(kind).contains(query, Qt::CaseInsensitive)
            && !WidgetKinds::title(c).contains(query, Qt::CaseInsensitive))
            continue;
        kinds.append(kind);
    }
    return kinds;
}

QList<WidgetGalleryFilter::Section> WidgetGalleryFilter::sections(const QList<WidgetKind> &kinds, int columns)
{
    // Zero columns would make the remainder below a division by zero.
    const int perRow = std::max(1, columns);
    QList<Section> result;
    // Sections come in the order of allCases(), and the kinds within one keep the order in which
    // they were passed.
    for (WidgetCategory category : allCases<WidgetCategory>()) {
        Section section{category, {}, 0};
        for (WidgetKind kind : kinds)
            if (WidgetKinds::category(kind) == category)
                section.kinds.append(kind);
        if (section.kinds.isEmpty())
            continue;
        // Seven kinds in 3 columns leave 1 in the last row and need 2 fillers. Six leave 0, which
        // must be handled apart, or a full row of 3 fillers would be added.
        const int last = int(section.kinds.size() % perRow);
        section.fillers = last == 0 ? 0 : perRow - last;
        result.append(section);
    }
    return result;
}

void WidgetGalleryFilter::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    // Sent before the list is filtered, so a handler that reads the kinds at this point still gets
    // the old ones; resultsChanged announces the new ones.
    emit queryChanged();
    update();
}

void WidgetGalleryFilter::setCategory(std::optional<WidgetCategory> category)
{
    if (m_category == category)
        return;
    m_category = category;
    emit categoryChanged();
    update();
}

QString WidgetGalleryFilter::categoryRaw() const
{
    return m_category ? rawValue(*m_category) : QString();
}

void WidgetGalleryFilter::setCategoryRaw(const QString &category)
{
    // A string that names no category gives an empty optional, which means all categories and not
    // an empty gallery.
    setCategory(fromRawValue<WidgetCategory>(category));
}

void WidgetGalleryFilter::setColumns(int columns)
{
    // Clamped before the comparison, so 0 or -2 counts as 1 and sends nothing if the value is
    // already 1.
    columns = std::max(1, columns);
    if (m_columns == columns)
        return;
    m_columns = columns;
    emit columnsChanged();
    // The kinds stay the same but the fillers depend on the column count. update() would find an
    // equal list and send nothing, so the signal is sent directly.
    emit resultsChanged();
}

QStringList WidgetGalleryFilter::kindNames() const
{
    QStringList names;
    names.reserve(m_kinds.size());
    for (WidgetKind kind : m_kinds)
        names.append(rawValue(kind));
    return names;
}

namespace {

// QML cannot read the fields of a plain struct such as Section, so each one becomes a map.
QVariantList sectionList(const QList<WidgetGalleryFilter::Section> &sections)
{
    QVariantList entries;
    for (const WidgetGalleryFilter::Section &section : sections) {
        QVariantList cells;
        for (WidgetKind kind : section.kinds)
            cells.append(QVariantMap{{QStringLiteral("kind"), rawValue(kind)},
                                     {QStringLiteral("title"), WidgetKinds::title(kind)}});
        entries.append(QVariantMap{{QStringLiteral("category"), rawValue(section.category)},
                                   {QStringLiteral("title"), WidgetKinds::title(section.category)},
                                   {QStringLiteral("symbol"), WidgetKinds::symbol(section.category)},
                                   {QStringLiteral("cells"), cells},
                                   {QStringLiteral("fillers"), section.fillers}});
    }
    return entries;
}

} // namespace

QVariantList WidgetGalleryFilter::sectionEntries() const
{
    return sectionList(sections(m_kinds, m_columns));
}

QVariantList WidgetGalleryFilter::catalogueEntries()
{
    // With one column the remainder is 0 in every section, hence no fillers.
    return sectionList(sections(offeredKinds(), 1));
}

QVariantMap WidgetGalleryFilter::sectionState() const
{
    QVariantMap state;
    // sections() leaves out empty categories, so a category without matches has no key here;
    // readers must take a missing entry as nothing shown.
    for (const Section &section : sections(m_kinds, m_columns))
        state.insert(rawValue(section.category),
                     QVariantMap{{QStringLiteral("shown"), int(section.kinds.size())},
                                 {QStringLiteral("fillers"), section.fillers}});
    return state;
}

int WidgetGalleryFilter::catalogueCount()
{
    return int(offeredKinds().size());
}

QVariantList WidgetGalleryFilter::categoryEntries()
{
    QVariantList entries;
    for (WidgetCategory category : allCases<WidgetCategory>())
        entries.append(QVariantMap{{QStringLiteral("category"), rawValue(category)},
                                   {QStringLiteral("title"), WidgetKinds::title(category)},
                                   {QStringLiteral("symbol"), WidgetKinds::symbol(category)}});
    return entries;
}

void WidgetGalleryFilter::update()
{
    QList<WidgetKind> kinds = filtered(m_query, m_category);
    // Another typed letter often leaves the same kinds. Stopping here spares the views a needless
    // rebuild.
    if (kinds == m_kinds)
        return;
    m_kinds = std::move(kinds);
    emit resultsChanged();
}
