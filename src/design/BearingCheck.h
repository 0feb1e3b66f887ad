// Bearing across the grain at the supports: for every support that carries load, its largest
// design reaction R (kg) on the whole width b of the section (cm, all elements) over the seat's
// length l_оп (mm along the beam). sigma = R / (b l_оп) against the design bearing strength Rсм
// (MPa, 1 MPa taken as 10 kg/cm2), and the length the seat needs, l_треб = R / (b Rсм), which
// comes out in mm for R in kg, b in cm and Rсм in MPa. A reaction that is zero or pulls the beam
// off its support (within the 0.001 tolerance) needs no seat. A check fails only when sigma is
// strictly above Rсм, as every other check of the design.
#pragma once

#include "model/BeamCalc.h"
#include "statics/SupportReactions.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace balka {

// The reaction the seat of a support must carry: the largest of its design reactions.
float LargestDesignReaction(const TSupportReaction& support);

// One record per support of `reactions` with its number, position, largest reaction (times γn
// of calc) and the
// length given for it in `lengths` (left to right; supports past the list's end have none).
// Size-independent, so a selection runs it once.
void PrepareBearings(TBeamCalc& calc, const TSupportReactions& reactions,
                     const std::vector<std::optional<int32_t>>& lengths);

// The stress, capacity, required length, utilisation and verdict of every prepared support for
// the section and the bearing strength now in `calc` (SetSection and ComputeDesignStrengths).
void CheckBearings(TBeamCalc& calc);

// True when some support's bearing fails.
bool BearingFails(const TBeamCalc& calc);

// The required length as the texts show it: whole millimetres, rounded up (a seat is "at
// least" so long), the float noise of an exact whole number not rounding it up once more.
float RequiredLengthMm(float required);

} // namespace balka
