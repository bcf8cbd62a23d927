#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "Enums.h"

class QJSEngine;
class QQmlEngine;

// Which view shows which widget kind, and with which arguments, as the kind's descriptor says.
// A view is a QML type of the Tamsel module named `component`; `arguments` are its initial
// properties. Choices travel as their case names ("year", "cpu", "download"); an optional
// argument that is none is left out. A retired kind has no view at all.
struct WidgetViewEntry
{
    WidgetKind kind;
    QString component; // empty: the kind builds nothing
    QVariantMap arguments;
};

class WidgetDispatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static WidgetDispatch *create(QQmlEngine *, QJSEngine *);

    // Every kind once, in declaration order.
    static const QList<WidgetViewEntry> &table();
    static const WidgetViewEntry &entry(WidgetKind kind);

    // Where the module keeps a view type, or empty when the module has no such type yet.
    static QUrl componentUrl(const QString &component);
    // Whether the kind's own view exists yet (a kind without one shows the placeholder).
    static bool isAvailable(WidgetKind kind);

    // For WidgetView: {"source": url, "properties": map}. The source is empty for a kind that
    // builds nothing or an unknown raw value, and the placeholder tile for a kind whose view
    // is not there yet.
    Q_INVOKABLE QVariantMap view(const QString &kind) const;

private:
    WidgetDispatch() = default;
};
