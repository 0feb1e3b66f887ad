// The fire check of the current rules at the required rating R: the effective section left by
// charring (FireSection), the strengths in fire R_п = R^н mдл П mi / γ_п with mдл = 0,8 and the
// section's ordinary factors mв, mб (of the original height), mа, mсс, the forces of the loads in
// fire (statics/FireStatics, γn = 1), and the checks of bending M ≤ 0,1 R_и,п W_ef, shear
// Q ≤ 10 R_ск,п I_ef b_ef / S_ef and the stability of every span on b_ef, h_ef; then the beam's
// own rating, the largest whole minute up to 180 at which all of them hold. Units as the other
// checks: mm, cm, MPa (1 MPa = 10 kg/cm2), kg*m, kg.
#pragma once

#include "design/DesignRecords.h"
#include "model/Beam.h"

#include <cstdint>
#include <vector>

namespace balka {

// The last minute of the fire's clock the beam's own rating is looked for at.
inline constexpr int32_t kLongestFireMinutes = 180;

// The forces of the loads in fire, which do not depend on the section (but for a beam on
// yielding supports, whose statics take the section's stiffness from the beam).
struct TFireForces {
    float Moment = 0; // kg*m, the beam's largest
    float Shear = 0;  // kg
    std::vector<float> SpanMoments;
    std::vector<float> SpanLengthsCm; // along the slope, the stability's lp when none is given
};

TFireForces ComputeFireForces(const TBeam& beam, const TFireInput& fire);

// γ_п: 1, or (1 - 1,65 v) / (1 - 0,84 v) of formula (95) with v = 0,15.
float FireMaterialFactor(bool formula95);

// The check at input.Fire.RequiredMinutes on calc's section and basis factors (after
// ComputeSectionStrengths and StoreStabilityInputs), written into calc.Fire.
void CheckFire(TBeamCalc& calc, const TDesignInput& input, const TFireForces& forces);

// Whether the design asks for a fire check: a required rating under the current rules.
bool FireCheckAsked(const TDesignInput& input);

} // namespace balka
