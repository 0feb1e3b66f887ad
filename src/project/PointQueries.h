// The command line's --at points: each text read as metres from the beam's left end (a comma
// or a full stop as the separator, as people type it on a command line), the values there read
// off the results (PointValues), and their text and JSON forms.
#pragma once

#include "model/Beam.h"
#include "model/BeamCalc.h"
#include "statics/PointValues.h"

#include <string>
#include <vector>

namespace balka {

struct TPointQueries {
    std::vector<TPointValues> Values;
    // One Russian reason per point that could not be answered, in the order given.
    std::vector<std::string> Refusals;
};

// calc may be null (no design ran); its deflection lines are read when present.
TPointQueries QueryPoints(const std::vector<std::string>& texts, const TBeam& beam,
                          const TBeamCalc* calc);

// "В точке x = 2,5 м: M = 1234 кг*м, Q = 500 кг, U = 3,2 мм", one line per point.
std::string PointsSummary(const std::vector<TPointValues>& values);

// [{"X": m, "M": kg*m, "Q": kg (left of the point), "QRight": kg, "Deflection": mm or null}],
// with the arrangements of temporary loads also "MMax", "MMin", "QMax", "QMin" and, after a
// design calculation, "DeflectionMax" and "DeflectionMin" (the envelopes at the point).
std::string PointsToJson(const std::vector<TPointValues>& values);

} // namespace balka
