// What the scheme shows of the beam's joints and yielding supports: an open circle on the axis
// at every hinge, and beside every support that yields its stiffness (kg/mm) and its settlement
// (an arrow down for a settlement, up for a lift, with the millimetres). The spring symbol
// itself replaces the support's usual one (DrawBeamAndSupports asks IsSpringSupport). The texts
// stand right of the support, at the beam's right end left of it.
#pragma once

#include "graphics/Canvas.h"
#include "graphics/DrawingStyle.h"
#include "model/Beam.h"

#include <cstddef>

namespace balka {

// True when the support at node `node` (0 at the beam's left end) is a spring.
bool IsSpringSupport(const TBeam& beam, size_t node);

void DrawHinges(const TBeam& beam, const DrawingStyle& style, Canvas& target);
void DrawSupportYields(const TBeam& beam, const DrawingStyle& style, Canvas& target);

} // namespace balka
