// The span moment extreme (the moment at the zero-shear point of every span), the two sides of
// every couple's jump beside it, and the beam-wide largest absolute moment and shear that
// scale the diagrams. XMax is horizontal whole millimetres from the span's left end, MMax kg*m;
// MaxAbsM (kg*m) and MaxAbsQ (kg) are never negative.
#pragma once

#include "model/Beam.h"

#include <cstdint>

namespace balka {

// Sets XMax, MMax and CoupleSides of every span; a span whose shear never changes sign gets
// XMax 0 and MMax 0, which leaves every consumer's result unchanged (the couples' sides are
// samples of M, which every consumer reads as well).
void FindSpanMomentExtreme(TBeam& beam);

// The moment at h mm (horizontal) of the span held by two pins under its own loads, ra0 its
// simple reaction (kg*m; the side left of a couple standing at h), as the extreme reckons a
// moment between samples.
float SimpleSpanMoment(const TSpan& span, float ra0, int32_t h, float cosine);

// Sets MaxAbsM from every span's MMax and M, and MaxAbsQ from every QSeries.
void ComputeBeamExtremes(TBeam& beam);

} // namespace balka
