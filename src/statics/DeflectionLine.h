// The deflected shape of the whole beam, overhangs included, for the deflection loads (design
// mode): E I times the deflection (kg*m3, upward
// positive), scaled to mm by the run, at the samples of a span. Between supports it is the
// span's own line (DeflectionAt); an overhang moves and turns with the support it hangs from
// and bends under its own loads; the single cantilever is held level at its fixed end.
// With the run's k G A a span with a free end adds its own shear deflection to its line.
// Positions along the slope stand at the same share of the span as the horizontal samples.
// Spans with shear flexibility give the total deflection, their shear part included, and an
// overhang beside them turns with the cross-section over its support.
#pragma once

#include "model/Beam.h"
#include "model/BeamCalc.h"
#include "statics/DeflectionRun.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace balka {

// E I times the deflection that the loads of a span left of x add to a line that is straight
// without them (kg*m3), and its slope (kg*m2); x metres along the slope from the span's left end.
struct TLoadTerms {
    float G = 0;
    float Slope = 0;
};
TLoadTerms LoadTermsAt(const TSpan& span, float x);

// E I times the rotation at the right end of a span between supports whose line starts with
// startSlope, for the end moments MA, MB and the simple reaction RA0, no hinge inside (kg*m2).
float LevelEndSlope(const TSpan& span, float startSlope, float MA, float MB, float RA0);

// E I times the rotation at the left end (kg*m2) of every span between supports, for the loads
// and support moments the beam holds now; 0 for the other spans.
std::vector<float> SpanStartSlopes(const TBeam& beam);

// The position along the slope (m from the span's left end) of the horizontal sample h (mm): the
// same share of the span.
float SamplePosition(const TSpan& span, int32_t h);

// A line's value at x with a free end's own shear deflection taken off when the run has k G A
// (the line is upward positive); the value itself for a span between supports.
float WithFreeEndShear(const TSpan& span, float x, float value, const TDeflectionRun& run);

// One value per entry of the span's SampleX, in the run's unit, less the run's share of the
// supports' line (CheckedDeflectionAt); empty for a span whose line cannot be drawn from these
// (an overhang beside a span that is not between supports).
std::vector<float> BendingDeflectionLine(const TBeam& beam, const std::vector<float>& startSlopes,
                                         std::size_t spanIndex, const TDeflectionRun& run);

// The lines of every span, on a copy of the beam that takes the deflection loads and re-runs
// its span terms and support moments: the beam's own state does not matter, only its statics
// having run (span types, nodes, samples). Empty lines when it has not. With an arrangement, the
// temporary loads of the spans it leaves unloaded are taken away; without one, the lines the
// design keeps for these loads (statics/DesignStatics.h) are taken when there are any.
std::vector<std::vector<float>> BendingDeflectionLines(const TBeam& beam, TDeflectionLoads loads,
                                                       const TDeflectionRun& run,
                                                       const TArrangement* arrangement = nullptr);

} // namespace balka
