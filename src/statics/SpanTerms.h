// The displacement-method preparation of the beam: one node per support point, a type for every
// span from the kinds of its two end nodes, the stiffness coefficients (units 1/m, the common
// flexural stiffness factored out) and fixed-end load moments of every span, and the reactions of
// every span taken as simply supported. Lengths are metres along the slope (whole mm x 0.001),
// forces kg, moments kg*m, sagging positive: downward loads give negative load moments.
#pragma once

#include "model/Beam.h"

#include <cstdint>

namespace balka {

// Span types by the kinds of the two end nodes (restrained = fixed end or intermediate support).
enum SpanType : int32_t {
    SpanUntyped = 0,         // a hinge opposite a free end, or two free ends: no statics
    SpanRestrainedBoth = 1,  // both ends restrained
    SpanRestrainedHinge = 2, // restrained left, pinned right
    SpanHingeRestrained = 3, // pinned left, restrained right
    SpanOverhangRight = 4,   // restrained left, free right end
    SpanOverhangLeft = 5,    // free left end, restrained right
    SpanHingeHinge = 6,      // simply supported single span
};

// Rebuilds Nodes (left end, SpanCount - 1 intermediate supports, right end) and InnerSupportCount.
void BuildNodes(TBeam& beam);

// Sets Type of every span from its two nodes; a pair without a type leaves the span's Type as is.
void ClassifySpans(TBeam& beam);

// Writes the coefficients of span spanIndex and its left load moment into node spanIndex and its
// right load moment into node spanIndex + 1. A span without a type is skipped. A span with a
// shear flexibility s2 = E I / (k G A) is a Timoshenko span: with phi = 12 s2 / L2 the far
// coefficient of a span restrained at both ends becomes (2 - phi) / ((1 + phi) L), the near one
// (4 + phi) / ((1 + phi) L), a propped span's 3 / ((1 + phi / 4) L); of the load moments the part
// that is the same at both ends stays and the part that differs is divided by 1 + phi (a propped
// span's by 1 + phi / 4), since the loads turn the ends of the simply supported span as before;
// only its couples, whose shear does not add up to their steps, turn both its ends the same way
// by s2 C / L more, which the part that differs takes as -phi C / 2 (a propped span's -+phi C / 4).
void ComputeSpanTerms(TBeam& beam, int spanIndex);

// Gives every span the shear flexibility s2 (m2); 0 takes it away.
void SetShearFlexibility(TBeam& beam, float flexibility);

// Sets RA0 and RB0 of every span: the reactions of the span as a simply supported beam.
void ComputeSimpleReactions(TBeam& beam);
// The same for one span.
void ComputeSpanSimpleReactions(TSpan& span);
struct TSimpleReactions {
    float RA0 = 0;
    float RB0 = 0;
};
TSimpleReactions SimpleReactionsOf(const TSpan& span);

// True when the span's Type is one of 1 to 6.
bool HasSpanType(const TSpan& span);
// True for a span held at both ends (restrained or hinged), not an overhang.
bool IsBetweenSupports(const TSpan& span);

// Types 1 to 3 are uniformly distributed over their loaded length; type 5 varies linearly over
// it and type 6 is a couple (each part of the statics gives these two their own cases first);
// every other type acts as a point load.
inline bool IsDistributedLoad(const TLoad& load) {
    return load.Type == LoadWholeBeam || load.Type == LoadWholeSpan || load.Type == LoadPartSpan;
}
inline bool IsTrapezoidLoad(const TLoad& load) {
    return load.Type == LoadTrapezoid;
}
inline bool IsCoupleLoad(const TLoad& load) {
    return load.Type == LoadCouple;
}

// A value along the horizontal as the statics takes it across the beam axis: loads per metre
// times cos^2 (per horizontal metre becomes per metre of beam), point loads times cos; a couple
// turns the beam the same whatever its slope, so it stays as it is.
float AcrossAxis(const TLoad& load, float value, float cosine);

} // namespace balka
