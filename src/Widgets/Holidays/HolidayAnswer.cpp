#include "Widgets/Holidays/HolidayAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringDecoder>

namespace HolidayAnswer {

std::optional<QList<Holiday>> parse(const QByteArray &body)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(body);
    if (utf8.hasError())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<Holiday> holidays;
    for (const QJsonValue &value : doc.array()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const QJsonValue date = object.value(QStringLiteral("date"));
        const QJsonValue localName = object.value(QStringLiteral("localName"));
        const QJsonValue name = object.value(QStringLiteral("name"));
        const QJsonValue global = object.value(QStringLiteral("global"));
        if (!date.isString() || !localName.isString() || !name.isString())
            return std::nullopt;
        Holiday holiday{date.toString(), localName.toString(), name.toString(), std::nullopt};
        if (global.isBool())
            holiday.global = global.toBool();
        else if (!global.isNull() && !global.isUndefined())
            return std::nullopt;
        holidays.append(holiday);
    }
    return holidays;
}

QList<Holiday> keep(const QList<Holiday> &holidays)
{
    QList<Holiday> kept;
    QSet<QString> dates;
    for (const Holiday &h : holidays) {
        // A regional holiday does not claim its date.
        if (h.global == false || dates.contains(h.date))
            continue;
        dates.insert(h.date);
        kept.append(h);
    }
    return kept;
}

std::optional<QDate> day(const QString &text)
{
    if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return std::nullopt;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    const QDate date(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace HolidayAnswer
