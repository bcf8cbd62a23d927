#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Enums.h"

// The gallery's catalogue: which widget kinds it offers, filtered by category and search
// text, grouped into category sections laid out `columns` to a row.
class WidgetGalleryFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // Raw value of the chosen category; empty for all categories.
    Q_PROPERTY(QString category READ categoryRaw WRITE setCategoryRaw NOTIFY categoryChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    // Raw values of the entries that pass the filters, in catalogue order.
    Q_PROPERTY(QStringList kinds READ kindNames NOTIFY resultsChanged)
    // One entry per non-empty category: {category, title, symbol, cells: [{kind, title}],
    // fillers} where fillers pad the last row to `columns` cells.
    Q_PROPERTY(QVariantList sections READ sectionEntries NOTIFY resultsChanged)
    // For views that build every cell once and only show or hide it: the whole catalogue as
    // sections (no fillers), and per category raw value {shown, fillers} under the filters.
    Q_PROPERTY(QVariantList catalogue READ catalogueEntries CONSTANT)
    Q_PROPERTY(QVariantMap sectionState READ sectionState NOTIFY resultsChanged)
    // The size of the catalogue before any filter.
    Q_PROPERTY(int catalogueCount READ catalogueCount CONSTANT)
    // Every category in order: {category, title, symbol}.
    Q_PROPERTY(QVariantList categories READ categoryEntries CONSTANT)

public:
    struct Section
    {
        WidgetCategory category;
        QList<WidgetKind> kinds;
        int fillers;
    };

    explicit WidgetGalleryFilter(QObject *parent = nullptr);

    // Every kind the gallery offers: all but the retired kind and the extra pages of the
    // stocks and projects widgets, which the settings store enables by itself.
    static QList<WidgetKind> offeredKinds();
    static bool isOffered(WidgetKind kind);
    // The offered kinds of that category (all when none) whose title or category title
    // contains the query, case-insensitively; the query is used as typed.
    static QList<WidgetKind> filtered(const QString &query, std::optional<WidgetCategory> category);
    static QList<Section> sections(const QList<WidgetKind> &kinds, int columns);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    std::optional<WidgetCategory> category() const { return m_category; }
    void setCategory(std::optional<WidgetCategory> category);
    QString categoryRaw() const;
    void setCategoryRaw(const QString &category);
    int columns() const { return m_columns; }
    void setColumns(int columns);

    QList<WidgetKind> kinds() const { return m_kinds; }
    QStringList kindNames() const;
    QVariantList sectionEntries() const;
    QVariantMap sectionState() const;
    static QVariantList catalogueEntries();
    static int catalogueCount();
    static QVariantList categoryEntries();

signals:
    void queryChanged();
    void categoryChanged();
    void columnsChanged();
    void resultsChanged();

private:
    void update();

    QString m_query;
    std::optional<WidgetCategory> m_category;
    int m_columns = 3;
    QList<WidgetKind> m_kinds;
};
