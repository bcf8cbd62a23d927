/*
 * Pastes test entries into the text of a forecast answer by plain concatenation, with no escaping,
 * so a field must already be valid JSON at the place where it lands.
 */
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// Builds forecast answers of the "complete" shape, one entry at a time.
struct ForecastEntryJson
{
    QByteArray time;
    double temperature = 20;
    std::optional<double> uv;
    QByteArray next1;  // empty: no next_1_hours
    QByteArray next6;  // empty: no next_6_hours
    // Follows the temperature or the UV value directly, so it must bring its own leading comma, as
    // in ,"wind_speed":3.1.
    QByteArray extraDetails; // appended inside "details"
};

inline QByteArray forecastJson(const QList<ForecastEntryJson> &entries)
{
    QByteArray series;
    for (const ForecastEntryJson &e : entries) {
        QByteArray details = R"("air_temperature":)" + QByteArray::number(e.temperature);
        if (e.uv)
            details += R"(,"ultraviolet_index_clear_sky":)" + QByteArray::number(*e.uv);
        details += e.extraDetails;
        QByteArray data = R"("instant":{"details":{)" + details + "}}";
        if (!e.next1.isEmpty())
            data += R"(,"next_1_hours":{"summary":{"symbol_code":")" + e.next1 + R"("},"details":{}})";
        if (!e.next6.isEmpty())
            data += R"(,"next_6_hours":{"summary":{"symbol_code":")" + e.next6 + R"("}})";
        // The comma goes in front of an entry once something precedes it, so an empty list still
        // gives a valid, empty array.
        if (!series.isEmpty())
            series += ',';
        series += R"({"time":")" + e.time + R"(","data":{)" + data + "}}";
    }
    return R"({"type":"Feature","geometry":{"type":"Point","coordinates":[9.19,45.46,120]},
               "properties":{"meta":{"updated_at":"2024-06-21T10:00:00Z"},"timeseries":[)" + series + "]}}";
}
