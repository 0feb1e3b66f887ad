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
#include <vector>

namespace balka {

bool IsMechanism(const TBeam& beam, const TJointLayout& layout);

// The number (from 1, in the order of TBeam::Hinges) of the first hinge with which, together
// with the hinges before it, the beam becomes a mechanism; none when it stays stable with all of
// them, and none for a beam that is a mechanism without any hinge (its end supports cannot carry
// load: CannotCarryLoad).
std::optional<int32_t> FirstMechanismHinge(const TBeam& beam);

// What makes the beam a mechanism: the hinges (numbers from 1, in the order of TBeam::Hinges)
// that together do so, the first one that does with just those before it without which it
// would not, and the spans (from 1) that hold them.
struct MechanismCause {
    std::vector<int32_t> Hinges;
    std::vector<int32_t> Spans;
};

// None when the beam stays stable with all its hinges (as FirstMechanismHinge).
std::optional<MechanismCause> FindMechanism(const TBeam& beam);

// The refusal, with each hinge of the cause named as the person sees it (its number, or a
// number with a note such as "2 (новый)"): "Шарниры 1 и 2 вместе делают пролет 1 изменяемым:
// балка не может нести нагрузку. Удалите или передвиньте один из них либо замените крайнюю
// опору заделкой." `names` holds one name a hinge of the cause.
std::string MechanismMessage(const std::vector<std::string>& names,
                             const std::vector<int32_t>& spans);
// The message with the hinges named by their numbers.
std::string MechanismMessage(const MechanismCause& cause);

} // namespace balka
