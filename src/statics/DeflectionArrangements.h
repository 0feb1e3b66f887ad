// The arrangements of the temporary loads for the deflections, from the deflection loads (F, or
// F x Kd for the long-term deflections). Deflections are linear in the loads: the line of the beam
// under any arrangement is the line of the permanent loads plus, for each span whose temporary
// loads are taken, the line those loads give alone, which in any other span is the cubic of the
// end moments they give it. So the support equations are solved once for the permanent loads
// and once for each span's temporary loads, and at every sample the lowest line takes the parts
// that lower the beam and the highest those that raise it. The sample and direction of a span's
// largest such value (the free end for an overhang) name its worst arrangement, whose deflection
// is then computed exactly as for a beam loaded so. A beam of one span takes the all-loaded
// arrangement.
#pragma once

#include "model/Beam.h"
#include "model/BeamCalc.h"
#include "statics/DeflectionRun.h"

#include <optional>
#include <vector>

namespace balka {

struct TDeflectionArrangements {
    // E I times the deflection (kg*m3, upward positive) at the samples of every span, at the
    // positions of BendingDeflectionLine; empty for a span whose line is not drawn.
    std::vector<std::vector<float>> Lowest;
    std::vector<std::vector<float>> Highest;
    // Each span's worst arrangement, and for a span with a free end the worst one the other way
    // at the free end (absent for the other spans).
    std::vector<TArrangement> Worst;
    std::vector<std::optional<TArrangement>> Opposite;
    // A span with a free end: M(x) - M(support) of its own loads at its samples (kg*m), of the
    // permanent ones and of its temporary ones where Lowest (Highest) takes them; the numerators
    // of its own shear deflection along each edge. Empty for the other spans.
    std::vector<std::vector<float>> LowestDrop;
    std::vector<std::vector<float>> HighestDrop;
    // The load moments of every span's permanent loads at its ends (kg*m), from which the end
    // moments of an arrangement are solved.
    std::vector<float> PermanentLeft;
    std::vector<float> PermanentRight;
};

// For a beam whose loads hold the deflection loads and whose span terms, support moments and
// simple reactions were re-run with them (RerunStaticsForDeflection); empty for a beam whose
// statics has not run.
// chordShares: per span, the share of the supports' line the lines leave out
// (TDeflectionRun::ChordShares); it matters only where supports yield.
TDeflectionArrangements ComputeDeflectionArrangements(const TBeam& beam,
                                                      const std::vector<float>& chordShares = {});

// Every span's deflection (its BreakPoints, StartSlope, MaxDeflectionX and the run's maximum)
// under its worst arrangement, which becomes its DeflectionArrangement; the same beam as above,
// one design record per span.
void ArrangedSpanDeflections(const TBeam& beam, const TDeflectionArrangements& arrangements,
                             TBeamCalc& calc, const TDeflectionRun& run);

} // namespace balka
