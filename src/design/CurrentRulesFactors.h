// The factors of СП 64.13330.2017 (with amendments 1-4) and the design values they give,
// R = R^А mдл П mi (its formula (1)) and the moduli of its formula (8):
//   R_и  = R^А_и    mдл mв mт mб mа mсс,
//   R_ск = R^А_ск   mдл mв mт mа mсс(shear),
//   R_см = R^А_см.90 mдл mв mт mа mсм mсс,
//   E^II = E_ср mдл,E mв mт mсс,  G^II = G_ср mдл,E mв mт mсс,
// multiplied in this order in 32-bit floats. The load mode is the user's (В, Г or Д) unless the
// permanent and long-term loads make more than 80 % of the design load (note 1 of table 4): the
// mode Б then holds whatever the choice. γn of ГОСТ 27751-2014 comes with them; it multiplies
// the forces of the checks, not the strengths.
#pragma once

#include "design/DesignRecords.h"
#include "model/Beam.h"

#include <cstdint>

namespace balka {

struct TLongTermShares {
    float Design = 0;    // %, permanent and F γf Kd of temporary loads over all F γf
    float Normative = 0; // %, the same without γf
};

// The shares of the beam's loads; a permanent load counts whole, whatever its Kd. A beam whose
// loads sum to zero has no share: 0 %.
TLongTermShares CurrentLongTermShares(const TBeam& beam);

// Б when the design share is more than 80 %, the chosen mode otherwise.
TLoadMode LoadModeInForce(TLoadMode chosen, float designSharePercent);

// The letter of a mode as the rules name it ("Б" ... "Д"), empty for None.
const char* LoadModeLetter(TLoadMode mode);

float DurationFactorOf(TLoadMode mode);          // mдл: Б 0,53; В, Г 0,66; Д 0,8
float StiffnessDurationFactorOf(TLoadMode mode); // mдл,E: Б 0,75; В, Г 0,9; Д 1
float BearingModeFactorOf(TLoadMode mode);       // mсм: 1,15 in the modes Г and Д, else 1
// mв of table 9 for the service class of table 1 (0..5: 1а, 1б, 2, 3, 4а, 4б).
float UseClassFactor(int32_t useClass);
// mсс of table 13 for a service life in years (taken within 50..100): bending and bearing, and
// shear.
float ServiceLifeFactorOf(int32_t years);
float ServiceLifeShearFactorOf(int32_t years);
// γn for the responsibility class 1..3 (КС-3, КС-2, КС-1): 1,1; 1; 0,8.
float ImportanceFactorOf(int32_t responsibilityClass);

// Every factor that does not depend on the section, with the shares and the mode in force.
void ComputeCurrentFactors(TBeamCalc& calc, const TBeam& beam, const TDesignInput& input);
// mб of the section height, the design strengths, E^II, G^II and the section's shear
// flexibility E I / (k G A) = E h^2 / (12 k G), k = 5/6 (m2), from the height alone.
void ComputeCurrentStrengths(TBeamCalc& calc, const TDesignInput& input);

} // namespace balka
