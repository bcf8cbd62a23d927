#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Enums.h"

// The Widget Options page: the bar's widgets as a list. The widget families bring their own
// sections (see SettingsPages::sections).
class WidgetOptionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // One row per kind on the bar, in bar order: {kind, title, symbol, caption}; a caption
    // marks an extra page, which the store adds and removes by itself.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY rowsChanged)
public:
    explicit WidgetOptionsModel(QObject *parent = nullptr);

    QVariantList rows() const;
    double listHeight() const;

    // A drop on the list: source positions and the destination position within the rows.
    Q_INVOKABLE void move(const QList<int> &sources, int destination);
    Q_INVOKABLE void moveRow(int from, int to) { move({from}, to); }
    Q_INVOKABLE void remove(const QString &kind);

    // The new widget order after a drop: the moved list of active kinds, then every other
    // stored kind in stored order.
    static QList<WidgetKind> orderAfterMove(const QList<WidgetKind> &active,
                                            const QList<WidgetKind> &stored,
                                            const QList<int> &sources, int destination);
    // The list's height for a number of rows; longer lists scroll inside it.
    static double listHeightFor(int rows);

signals:
    void rowsChanged();
};
