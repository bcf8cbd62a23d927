/*
 * Backs the settings list of the bar's widgets, reading its rows from Preferences and writing
 * moves and removals back there. The model holds no rows of its own: activeWidgetsChanged is
 * passed on as rowsChanged, upon which views read the rows and the height again.
 */
#include "Settings/WidgetOptionsModel.h"

#include <QSet>

#include <algorithm>

#include "Preferences.h"
#include "Support/ReorderList.h"
#include "WidgetKind.h"

WidgetOptionsModel::WidgetOptionsModel(QObject *parent)
    : QObject(parent)
{
    Preferences &prefs = Preferences::shared();
    connect(&prefs, &Preferences::activeWidgetsChanged, this, &WidgetOptionsModel::rowsChanged);
}

QVariantList WidgetOptionsModel::rows() const
{
    QVariantList list;
    for (WidgetKind kind : Preferences::shared().activeWidgets()) {
        list.append(QVariantMap{{QStringLiteral("kind"), rawValue(kind)},
                                {QStringLiteral("title"), WidgetKinds::title(kind)},
                                {QStringLiteral("symbol"), WidgetKinds::symbol(kind)},
                                {QStringLiteral("caption"), WidgetKinds::extraPageCaption(kind)}});
    }
    return list;
}

double WidgetOptionsModel::listHeightFor(int rows)
{
    // Three rows give 102 and eight give 252; nine would give 282, so from there on the height
    // stays at 260.
    return std::min(rows * 30.0 + 12, 260.0);
}

double WidgetOptionsModel::listHeight() const
{
    return listHeightFor(int(Preferences::shared().activeWidgets().size()));
}

QList<WidgetKind> WidgetOptionsModel::orderAfterMove(const QList<WidgetKind> &active,
                                                     const QList<WidgetKind> &stored,
                                                     const QList<int> &sources, int destination)
{
    // The positions count only rows on the bar, so the move is made in that list first. Stored
    // kinds that are off the bar are then appended, or they would be missing from the new order.
    // With A, B, C active and A, X, B, C stored, moving A to the end gives B, C, A, X.
    QList<WidgetKind> order = reorderedList(active, sources, destination);
    const QSet<WidgetKind> moved(order.cbegin(), order.cend());
    for (WidgetKind kind : stored) {
        if (!moved.contains(kind))
            order.append(kind);
    }
    return order;
}

void WidgetOptionsModel::move(const QList<int> &sources, int destination)
{
    Preferences &prefs = Preferences::shared();
    prefs.setWidgetOrder(orderAfterMove(prefs.activeWidgets(), prefs.widgetOrder(), sources, destination));
}

void WidgetOptionsModel::remove(const QString &kind)
{
    Preferences::shared().toggleWidgetNamed(kind);
}
