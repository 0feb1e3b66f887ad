// The holes on the scheme, below the beam line at their place along the span. With a section
// height known, each hole is a circle in a strip that stands for the section (its lower edge the
// face from which the hole's height is measured, its upper edge the other face), its height drawn
// to the strip's scale; without a section, a circle with a cross in the middle of the strip.
// Either way the circle is drawn to the larger of the strip's and the beam's scale, never smaller
// than HoleMinRadius, so ⌀50 and ⌀80 differ and a small hole in a deep section stays in sight,
// and the diameter is written beside it ("⌀50").
#pragma once

#include "graphics/Canvas.h"
#include "graphics/DrawingStyle.h"
#include "model/Beam.h"

namespace balka {

// The strip's pixel rows below the beam line, and its height in pixels: all the room between
// the beam and the span numbers of the first dimension row.
inline constexpr int32_t HoleStripTop = 6;
inline constexpr int32_t HoleStripHeight = 24;
// The smallest circle drawn, in pixels from its centre.
inline constexpr int32_t HoleMinRadius = 3;

// After the scheme, with the section height in millimetres (0 or less when none is known).
void DrawHoles(const TBeam& beam, const DrawingStyle& style, int32_t sectionHeight,
               Canvas& target);

} // namespace balka
