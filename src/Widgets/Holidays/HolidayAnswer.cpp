/*
 * Reads a JSON array of holidays, thins it to one per date and checks date texts. parse() is all
 * or nothing, so one bad entry rejects the whole answer. It leaves dates as text, which keep()
 * compares as they stand; day() is the separate step that turns one into a real date.
 */
#include "Widgets/Holidays/HolidayAnswer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QStringDecoder>

#include "Support/StrictJson.h"

namespace HolidayAnswer {

std::optional<QList<Holiday>> parse(const QByteArray &body)
{
    // The decoded text is dropped, as only the error flag matters. Stateless makes a sequence cut
    // off at the end count as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(body);
    if (utf8.hasError())
        return std::nullopt;
    const std::optional<QJsonValue> root = StrictJson::parse(body);
    if (!root || !root->isArray())
        return std::nullopt;
    QList<Holiday> holidays;
    for (const QJsonValue &value : root->toArray()) {
        const StrictJson::Field<QJsonObject> entry = StrictJson::object(value);
        if (!entry.present())
            return std::nullopt;
        const auto date = StrictJson::text(*entry.value, QLatin1String("date"));
        const auto localName = StrictJson::text(*entry.value, QLatin1String("localName"));
        const auto name = StrictJson::text(*entry.value, QLatin1String("name"));
        const auto global = StrictJson::boolean(*entry.value, QLatin1String("global"));
        if (!date.present() || !localName.present() || !name.present() || !global.ok())
            return std::nullopt;
        holidays.append({*date.value, *localName.value, *name.value, global.value});
    }
    return holidays;
}

QList<Holiday> keep(const QList<Holiday> &holidays)
{
    QList<Holiday> kept;
    QSet<QString> dates;
    // The first holiday that is not regional wins its date, and the input order is kept.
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
    // The length is tested first, so the indexes used here and below are in range.
    if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return std::nullopt;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    // The shape alone would let 2026-02-30 through; isValid() rejects it.
    const QDate date(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace HolidayAnswer
