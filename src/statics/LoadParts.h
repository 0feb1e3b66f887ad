// The beam's loads parted by permanence, for the arrangements of temporary loads: the spans once
// with only their permanent loads and once with only their temporary ones, each list in the
// span's own order, with the load moments ComputeSpanTerms gives each part and its simple
// reactions. A load left out adds nothing to any of these sums, so a part's values are those of
// the span with its other loads at 0, to the last bit. Loads carry whatever NormalValue the beam
// holds (design or deflection loads).
#pragma once

#include "model/Beam.h"

#include <vector>

namespace balka {

struct TLoadPart {
    // Every span with the part's loads only: Type, Length, SlopeLength and SampleX as the beam's,
    // RA0 and RB0 of those loads, MA and MB 0.
    std::vector<TSpan> Spans;
    // The load moments of span i's part at its left and right end (kg*m): what ComputeSpanTerms
    // writes into MLeft0 of node i and MRight0 of node i + 1.
    std::vector<float> Left;
    std::vector<float> Right;
};

struct TLoadParts {
    TLoadPart Permanent;
    TLoadPart Temporary;
};

// Needs the spans typed; a span without a type gets load moments 0.
TLoadParts SplitLoads(const TBeam& beam);

// True when some load of the span is temporary.
bool SpanHasTemporaryLoads(const TSpan& span);

// The end moments one load case gives a span that carries none of its loads (kg*m).
struct TEndMomentPair {
    float MA = 0;
    float MB = 0;
};

// The load cases on one side of a span bend it alike: no span between carries a load of theirs,
// so each passes its moments on as the spans beyond the span dictate, and every case's pair is
// one pair times a factor. Summed apart by the sign of that factor, each sum's moment line (and
// deflection, which is linear in the pair) has at every point the sign of each of its cases',
// so max(0, t) of a sum is the sum of max(0, t) of its cases, and likewise min(0, t). The two
// sums, the first with the largest pair's sign.
std::vector<TEndMomentPair> SumBySign(const std::vector<TEndMomentPair>& pairs);

} // namespace balka
