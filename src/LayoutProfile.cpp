/*
 * Creates layout profiles and converts them to and from JSON objects. Writing and reading use the
 * same keys, so a key changed on one side must be changed on the other, and profiles saved earlier
 * would then lack it. The reader is asked only once, after all the fields, whether everything was
 * in order.
 */
#include "LayoutProfile.h"

#include "RecordCoding.h"

using namespace RecordCoding;

LayoutProfile LayoutProfile::make(const QString &name)
{
    LayoutProfile profile;
    // The id tells profiles apart, so two with the same name remain distinct.
    profile.id = QUuid::createUuid();
    profile.name = name;
    profile.placement = QStringLiteral("aboveDock");
    profile.style = QStringLiteral("dark");
    profile.scale = 1.0;
    return profile;
}

QJsonObject LayoutProfile::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), encodeValue(id));
    o.insert(QStringLiteral("name"), encodeValue(name));
    o.insert(QStringLiteral("widgetOrder"), encodeValue(widgetOrder));
    o.insert(QStringLiteral("enabled"), encodeValue(enabled));
    o.insert(QStringLiteral("placement"), encodeValue(placement));
    o.insert(QStringLiteral("style"), encodeValue(style));
    o.insert(QStringLiteral("scale"), encodeValue(scale));
    // These three may be missing, and reading accepts that, so an unset value survives a round
    // trip as unset.
    insertIfPresent(o, QStringLiteral("verticalWidth"), verticalWidth);
    insertIfPresent(o, QStringLiteral("freeformSize"), freeformSize);
    insertIfPresent(o, QStringLiteral("freeAnchor"), freeAnchor);
    return o;
}

std::optional<LayoutProfile> LayoutProfile::fromJson(const QJsonValue &json)
{
    Reader r(json);
    LayoutProfile p;
    p.id = r.required<QUuid>(QStringLiteral("id"));
    p.name = r.required<QString>(QStringLiteral("name"));
    p.widgetOrder = r.required<QStringList>(QStringLiteral("widgetOrder"));
    p.enabled = r.required<QStringList>(QStringLiteral("enabled"));
    // Placement and style are read as plain text and not compared with the known case names, so an
    // unknown name does not make the profile fail here.
    p.placement = r.required<QString>(QStringLiteral("placement"));
    p.style = r.required<QString>(QStringLiteral("style"));
    p.scale = r.required<double>(QStringLiteral("scale"));
    p.verticalWidth = r.optional<double>(QStringLiteral("verticalWidth"));
    p.freeformSize = r.optional<QList<double>>(QStringLiteral("freeformSize"));
    p.freeAnchor = r.optional<QList<double>>(QStringLiteral("freeAnchor"));
    // One bad field rejects the whole profile; a partly filled one never reaches the caller.
    if (!r.ok())
        return std::nullopt;
    return p;
}
