// The exact solution of a beam with hinges or yielding supports, of which the support moments
// without them are the special case. Between two supports the moment is the simple span's plus
// the straight line of the moments at the supports, whatever happens elsewhere, so the unknowns
// are few and lie along the beam: the moment at every support held against turning, E I times
// the displacement of every spring support, E I times the kink at every hinge inside a span.
// Their equations, in the same order: the slope goes on unbroken over the support (is 0 at a
// fixed end); the spring gives way by its reaction over its stiffness; the moment at the hinge
// is 0. A span with shear flexibility (the exact deflection) keeps its cross-sections' slope
// unbroken, not its line's. Units: kg*m for moments, kg*m3 and kg*m2 for E I times
// displacements and kinks, E I the beam's BendingStiffness (kg*m2); sagging moments positive,
// displacements upward positive.
#pragma once

#include "model/Beam.h"
#include "statics/BeamJoints.h"

namespace balka {

// Writes MA, MB, ShiftA, ShiftB and Kinks of every span, from the loads' NormalValue, the node
// terms of the overhangs (ComputeSpanTerms), the layout and beam.BendingStiffness (with none, a
// spring stands rigid and a settlement does nothing). A spring and a settlement act across the
// beam's axis as the vertical support gives them: the spring with its own stiffness, the
// settlement times the slope's cosine. False, with every span's results 0, when the system is
// singular: the beam is a mechanism.
bool SolveJointedBeam(TBeam& beam, const TJointLayout& layout);

} // namespace balka
