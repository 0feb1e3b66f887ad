// The moment and shear diagrams as envelopes over the arrangements of the temporary loads: at
// every sample an ordinate from the smallest to the largest value (through the zero line), both
// outlines drawn, and the extremes written. The captions say "огибающая". Same bands, colours,
// directions and scale rule as the single diagrams; the scale is the envelope's largest value.
#pragma once

#include "graphics/Canvas.h"
#include "graphics/DrawingStyle.h"
#include "model/Beam.h"

#include <cstdint>

namespace balka {

// Need the envelopes of the statics (UsesArrangements). bandsHeight: the height the bands lay
// out in, 0 for the whole picture (as the single diagrams).
void DrawMomentEnvelope(const TBeam& beam, const DrawingStyle& style, Canvas& target,
                        int32_t bandsHeight = 0);
void DrawShearEnvelope(const TBeam& beam, const DrawingStyle& style, Canvas& target,
                       int32_t bandsHeight = 0);

// The largest magnitudes of the envelopes, which scale them (kg*m, kg).
float EnvelopeMaxAbsM(const TBeam& beam);
float EnvelopeMaxAbsQ(const TBeam& beam);

} // namespace balka
