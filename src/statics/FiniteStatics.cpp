/*
 * Tests every number the statics wrote on a beam with std::isfinite: the beam's largest moment and
 * shear, then each span's end terms, extreme, sampled series and hole-zone forces.
 */
#include "statics/FiniteStatics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace balka {

namespace {

bool Finite(float value) {
    return std::isfinite(value);
}

bool AllFinite(const std::vector<float>& values) {
    return std::all_of(values.begin(), values.end(), Finite);
}

bool SpanIsFinite(const TSpan& span) {
    const bool weaksFinite = std::all_of(span.Weaks.begin(), span.Weaks.end(), [](const TWeak& weak) {
        return Finite(weak.ZoneMaxM) && Finite(weak.ZoneMaxQ);
    });
    // An empty series, or a span with no weaks, passes, since std::all_of over nothing is true.
    return Finite(span.RA0) && Finite(span.RB0) && Finite(span.MA) && Finite(span.MB) &&
           Finite(span.MMax) && AllFinite(span.QLeft) && AllFinite(span.QRight) &&
           AllFinite(span.QSeries) && AllFinite(span.M) && weaksFinite;
}

} // namespace

bool StaticsAreFinite(const TBeam& beam) {
    return Finite(beam.MaxAbsM) && Finite(beam.MaxAbsQ) &&
           std::all_of(beam.Spans.begin(), beam.Spans.end(), SpanIsFinite);
}

} // namespace balka
