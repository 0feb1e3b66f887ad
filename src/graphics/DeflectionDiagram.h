// The deflection diagram "Прогибы, мм" under the moment and shear diagrams: the deflected shape
// of the whole beam for the section of the last calculation, downward deflections below the
// zero line, the largest value of every span written beside its point and the span's limit
// drawn as a dashed line on the side the span bends to. One vertical scale serves the shape and
// the limits, so the gap between a curve and its dashed line shows how much of the limit is left.
#pragma once

#include "graphics/Canvas.h"
#include "graphics/DiagramDrawing.h"
#include "graphics/DrawingStyle.h"
#include "model/Beam.h"
#include "model/BeamCalc.h"

namespace balka {

// The calculation holds a deflected shape for every span of this beam, sample for sample.
bool HasDeflectionLine(const TBeam& beam, const TBeamCalc& calc);

void DrawDeflectionDiagram(const TBeam& beam, const TBeamCalc& calc, const DrawingStyle& style,
                           Canvas& target, const DiagramBand& band);

} // namespace balka
