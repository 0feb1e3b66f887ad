// The moment and shear diagrams as envelopes over the arrangements of the temporary loads: at
// every sample an ordinate from the smallest to the largest value (through the zero line), both
// outlines drawn, and the extremes written. The captions say "огибающая". Same bands, colours,
// directions and scale rule as the single diagrams; the scale is the envelope's largest value.
#pragma once

#include "graphics/Canvas.h"
#include "graphics/DrawingStyle.h"
#include "model/Beam.h"

namespace balka {

// Need the envelopes of the statics (UsesArrangements).
void DrawMomentEnvelope(const TBeam& beam, const DrawingStyle& style, Canvas& target);
void DrawShearEnvelope(const TBeam& beam, const DrawingStyle& style, Canvas& target);

// The largest magnitudes of the envelopes, which scale them (kg*m, kg).
float EnvelopeMaxAbsM(const TBeam& beam);
float EnvelopeMaxAbsQ(const TBeam& beam);

} // namespace balka
