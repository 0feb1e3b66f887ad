// Whether the beam with its hinges is a mechanism: whether it can move without bending, the
// supports (springs among them) staying where they are. Exactly then the system of its general
// solution is singular; the question is decided on the beam's geometry in whole millimetres, not
// on a float pivot, so a beam that merely comes near a mechanism is still solved.
#pragma once

#include "model/Beam.h"
#include "statics/BeamJoints.h"

#include <cstdint>
#include <optional>
#include <string>

namespace balka {

bool IsMechanism(const TBeam& beam, const TJointLayout& layout);

// The number (from 1, in the order of TBeam::Hinges) of the first hinge with which, together
// with the hinges before it, the beam becomes a mechanism; none when it stays stable with all of
// them, and none for a beam that is a mechanism without any hinge (its end supports cannot carry
// load: CannotCarryLoad).
std::optional<int32_t> FirstMechanismHinge(const TBeam& beam);

// "Шарнир 2 делает балку изменяемой".
std::string MechanismMessage(int32_t hingeNumber);

} // namespace balka
