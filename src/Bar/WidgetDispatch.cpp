/*
 * Maps a widget kind to the QML view that shows it and the properties that view starts with. The
 * table of kinds and the index of the module's QML files are each built on first use and then
 * kept; view joins the two for a raw kind name.
 */
#include "Bar/WidgetDispatch.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

#include "Support/QmlSupport.h"
#include "WidgetKind.h"

namespace {

QList<WidgetViewEntry> buildTable()
{
    QList<WidgetViewEntry> rows;
    for (const WidgetKinds::Descriptor &d : WidgetKinds::all())
        rows.append({d.kind, WidgetKinds::component(d.kind), WidgetKinds::viewArguments(d.kind)});
    return rows;
}

const QHash<QString, QUrl> &moduleTypes()
{
    static const QHash<QString, QUrl> types = [] {
        QHash<QString, QUrl> map;
        QDirIterator it(QStringLiteral(":/qt/qml/Tamsel"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // A path ending in /Foo.qml is stored under Foo, whatever its subdirectory; of two
            // files with the same base name the later one found wins.
            map.insert(QFileInfo(path).completeBaseName(), QUrl(QStringLiteral("qrc") + path));
        }
        return map;
    }();
    return types;
}

} // namespace

WidgetDispatch *WidgetDispatch::create(QQmlEngine *, QJSEngine *)
{
    static WidgetDispatch instance;
    return qmlSingleton(instance);
}

const QList<WidgetViewEntry> &WidgetDispatch::table()
{
    static const QList<WidgetViewEntry> rows = buildTable();
    return rows;
}

const WidgetViewEntry &WidgetDispatch::entry(WidgetKind kind)
{
    const QList<WidgetViewEntry> &rows = table();
    const int i = int(kind);
    // The kind's number is used as the row index, so WidgetKinds::all() must list the kinds in
    // numeric order from 0 without gaps.
    Q_ASSERT(i >= 0 && i < rows.size() && rows.at(i).kind == kind);
    return rows.at(i);
}

QUrl WidgetDispatch::componentUrl(const QString &component)
{
    return component.isEmpty() ? QUrl() : moduleTypes().value(component);
}

bool WidgetDispatch::isAvailable(WidgetKind kind)
{
    return !componentUrl(entry(kind).component).isEmpty();
}

QVariantMap WidgetDispatch::view(const QString &raw) const
{
    const auto kind = fromRawValue<WidgetKind>(raw);
    if (!kind || entry(*kind).component.isEmpty())
        return {{QStringLiteral("source"), QUrl()}, {QStringLiteral("properties"), QVariantMap()}};
    const WidgetViewEntry &row = entry(*kind);
    const QUrl url = componentUrl(row.component);
    if (!url.isEmpty())
        return {{QStringLiteral("source"), url}, {QStringLiteral("properties"), row.arguments}};
    // The view's own arguments are dropped here; the placeholder gets just the raw name.
    return {{QStringLiteral("source"), componentUrl(QStringLiteral("PlaceholderWidget"))},
            {QStringLiteral("properties"), QVariantMap{{QStringLiteral("kind"), raw}}}};
}
