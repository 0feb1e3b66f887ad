// The values at one point of the beam, read off the results already computed: the moment and
// shear of the statics and, after a design calculation, the deflection. Nothing is recomputed:
// between two samples the shear is linear and the moment the parabola through both samples with
// the curvature that the shear's slope gives (the statics' own forms, as every distributed load
// starts and ends at a sample), so at a sample, and so at every point load, the values are the
// statics' own. The deflection is interpolated linearly between the samples of its line.
// Positions are horizontal millimetres from the beam's left end; x is reported in metres.
#pragma once

#include "model/Beam.h"
#include "model/BeamCalc.h"

#include <optional>
#include <string>
#include <vector>

namespace balka {

// The largest and the smallest value over the arrangements of temporary loads.
struct TValueRange {
    float Max = 0;
    float Min = 0;
};

struct TPointValues {
    float X = 0;      // m from the beam's left end, horizontal
    float M = 0;      // kg*m, sagging positive, just left of the point
    float MRight = 0; // kg*m, just right of the point (differs at a couple)
    float QLeft = 0;  // kg, just left of the point
    float QRight = 0; // kg, just right of the point (differs at a point load or a support)
    std::optional<float> Deflection; // mm, downward positive, when a calculation has one
    // With the arrangements of temporary loads, their envelopes at the point: between samples
    // each edge is linear, as the envelope diagrams draw it. None without them.
    std::optional<TValueRange> MRange;
    std::optional<TValueRange> QRange;
    std::optional<TValueRange> DeflectionRange;
};

// None when the beam has no statics or h lies outside [0, TotalLength]. calc may be null; its
// deflection lines are read when they match the spans' samples.
std::optional<TPointValues> ValuesAt(const TBeam& beam, const TBeamCalc* calc, float h);

// The read-out's lines: "x = 2,5 м" (to the millimetre), "M = 1234 кг*м" (or "M = -250 / 250
// кг*м" where a couple makes the moment jump), "Q = 500 кг" (or "Q = 500 / -500 кг" where the
// shear jumps), and "U = 3,2 мм" when the deflection is known.
// With the envelopes each value gives two lines instead, "Mmax = ..." and "Mmin = ...", and so
// on.
std::vector<std::string> PointValueLines(const TPointValues& values);

} // namespace balka
