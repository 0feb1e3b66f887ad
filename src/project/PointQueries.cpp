// Points are rounded to whole micrometres before they become the float millimetres of the
// beam, so "1.3" lands exactly on the load placed at 1300 mm.
#include "project/PointQueries.h"

#include "model/DecimalConversion.h"
#include "model/Numbers.h"
#include "project/CalculationJson.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace balka {
namespace {

// Commas become full stops before ReadDecimal, so "2,5" and "2.5" read the same. An empty result
// means the text is not a number.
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
        // Metres times a million, rounded, gives whole micrometres, and dividing by 1000 gives
        // millimetres. For example, "1.3" gives 1300000 µm, which becomes 1300 mm.
        const double mm = std::round(*metres * 1000000.0) / 1000.0;
        std::optional<TPointValues> values;
        // A point before the left end or past TotalLength is refused without calling ValuesAt. A
        // point inside the beam that ValuesAt still cannot answer gets the same outside-the-beam
        // message.
        if (mm >= 0 && mm <= static_cast<double>(beam.TotalLength)) {
            values = ValuesAt(beam, calc, static_cast<float>(mm));
        }
        if (!values) {
            queries.Refusals.push_back("Точка x = " + text + " м лежит вне балки: ее длина " +
                                       FormatMillimetresInMetres(beam.TotalLength) + " м.");
            continue;
        }
        // Only answered points are kept, so Values and Refusals together match the texts in count,
        // but neither keeps their positions.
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
        // Index 0 of PointValueLines is left out. The rest follow the colon, with a blank before
        // the first line and a comma before each later one.
        for (size_t i = 1; i < lines.size(); ++i) {
            text += (i == 1 ? " " : ", ") + lines[i];
        }
        text += "\n";
    }
    return text;
}

nlohmann::ordered_json PointsToJson(const std::vector<TPointValues>& values) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const TPointValues& point : values) {
        // "Q" takes QLeft, the shear just left of the point; QRight has its own key.
        nlohmann::ordered_json item = {
            {"X", JsonFloat(point.X)},
            {"M", JsonFloat(point.M)},
            {"MRight", JsonFloat(point.MRight)},
            {"Q", JsonFloat(point.QLeft)},
            {"QRight", JsonFloat(point.QRight)},
            {"Deflection", point.Deflection ? nlohmann::ordered_json(JsonFloat(*point.Deflection))
                                            : nlohmann::ordered_json(nullptr)}};
        // A max/min pair is added only when its range is present, so a point without envelopes has
        // no such keys rather than nulls.
        const auto range = [&item](const char* max, const char* min,
                                   const std::optional<TValueRange>& r) {
            if (r) {
                item[max] = JsonFloat(r->Max);
                item[min] = JsonFloat(r->Min);
            }
        };
        range("MMax", "MMin", point.MRange);
        range("QMax", "QMin", point.QRange);
        range("DeflectionMax", "DeflectionMin", point.DeflectionRange);
        array.push_back(std::move(item));
    }
    return array;
}

} // namespace balka
