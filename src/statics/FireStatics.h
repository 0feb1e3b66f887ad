// The statics of the beam under its loads in fire: normative values, a permanent load whole
// (γf = 1), a temporary one with the larger of its long-term part Kd x F and ψ γf F. The same
// general solution as the design's statics solves them on a copy of the beam (hinges, springs,
// settlement and the arrangements of temporary loads included), so the beam itself is left as
// it was.
#pragma once

#include "model/Beam.h"

namespace balka {

struct TFireLoadFactors {
    float Psi = 0.8f;    // ψ of a short-term load
    float GammaF = 0.5f; // γf of a short-term load in fire
};

// The factor a load's normative value F takes in fire.
float FireLoadFactor(const TLoad& load, const TFireLoadFactors& factors);

// A copy of the beam, whose statics have run, with every load at its value in fire.
TBeam FireStaticsBeam(const TBeam& beam, const TFireLoadFactors& factors);

} // namespace balka
