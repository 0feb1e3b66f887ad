// Points are rounded to whole micrometres before they become the float millimetres of the
// beam, so "1.3" lands exactly on the load placed at 1300 mm.
#include "project/PointQueries.h"

#include "model/Numbers.h"
#include "project/JsonWriter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace balka {
namespace {

std::optional<double> ParseMetres(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return ReadDecimal(text);
}

} // namespace

TPointQueries QueryPoints(const std::vector<std::string>& texts, const TBeam& beam,
                          const TBeamCalc* calc) {
    TPointQueries queries;
    for (const std::string& text : texts) {
        const std::optional<double> metres = ParseMetres(text);
        if (!metres) {
            queries.Refusals.push_back("Значение \"" + text + "\" после --at не является числом.");
            continue;
        }
        const double mm = std::round(*metres * 1000000.0) / 1000.0;
        std::optional<TPointValues> values;
        if (mm >= 0 && mm <= static_cast<double>(beam.TotalLength)) {
            values = ValuesAt(beam, calc, static_cast<float>(mm));
        }
        if (!values) {
            queries.Refusals.push_back("Точка x = " + text + " м лежит вне балки: ее длина " +
                                       FormatMillimetresInMetres(beam.TotalLength) + " м.");
            continue;
        }
        queries.Values.push_back(*values);
    }
    return queries;
}

std::string PointsSummary(const std::vector<TPointValues>& values) {
    std::string text;
    for (const TPointValues& point : values) {
        // The point to the millimetre, as the tables write positions; the values follow.
        const std::vector<std::string> lines = PointValueLines(point);
        text += "В точке x = " + FormatMetres(point.X) + " м:";
        for (size_t i = 1; i < lines.size(); ++i) {
            text += (i == 1 ? " " : ", ") + lines[i];
        }
        text += "\n";
    }
    return text;
}

std::string PointsToJson(const std::vector<TPointValues>& values) {
    JsonWriter json;
    json.BeginArray();
    for (const TPointValues& point : values) {
        json.BeginObject();
        json.Key("X").Float(point.X);
        json.Key("M").Float(point.M);
        json.Key("MRight").Float(point.MRight);
        json.Key("Q").Float(point.QLeft);
        json.Key("QRight").Float(point.QRight);
        json.Key("Deflection").OptionalFloat(point.Deflection);
        const auto range = [&json](const char* max, const char* min,
                                   const std::optional<TValueRange>& r) {
            if (r) {
                json.Key(max).Float(r->Max);
                json.Key(min).Float(r->Min);
            }
        };
        range("MMax", "MMin", point.MRange);
        range("QMax", "QMin", point.QRange);
        range("DeflectionMax", "DeflectionMin", point.DeflectionRange);
        json.EndObject();
    }
    json.EndArray();
    return json.Take();
}

} // namespace balka
