// Shear and bending moment at every sample of every span, from the support moments MA, MB and
// the simple reactions RA0, RB0. Positions are compared in horizontal millimetres; the
// arithmetic runs in metres along the slope. Shear is positive when it pushes the left part up
// (kg), moments are sagging positive (kg*m). QLeft counts the loads strictly before a sample,
// QRight also those acting at it, QSeries is computed like QLeft.
#pragma once

#include "model/Beam.h"

#include <cstdint>

namespace balka {

// The shear on both sides of a sample, the shear series' value and the moment there.
struct TSampleForces {
    float QLeft = 0;
    float QRight = 0;
    float QSeries = 0;
    float M = 0;
};

// The forces start (the straight line of the end moments and simple reaction) less what the
// span's loads left of h take off, in the order of the span's list; rightSide puts the loads
// standing at h on the left as well (the second sample of a couple).
TSampleForces AddLoadsAt(const TSpan& span, int32_t h, bool rightSide, float cosine,
                         TSampleForces start);

// The moment at h of the span held by two pins under its own loads, ra0 its simple reaction
// (kg*m, the side left of a couple at h).
float SimpleSpanMoment(const TSpan& span, float ra0, int32_t h, float cosine);

// ComputeSimpleReactions, then ComputeForcesAtSamples.
void ComputeSpanForces(TBeam& beam);

// Fills QLeft, QRight, QSeries and M of every span, one entry per entry of SampleX; the first
// moment is MA and the last MB exactly.
void ComputeForcesAtSamples(TBeam& beam);

// The same for one span, its RA0, RB0, MA and MB already set; cosine is the slope's float
// cosine.
void FillSpanForces(TSpan& span, float cosine);

} // namespace balka
