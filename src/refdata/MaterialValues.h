// The normative values of one material grade, as the material table lists them.
#pragma once

namespace balka {

// Normative values of one material grade as the material table lists them, MPa.
struct TMaterialValues {
    float BendingStrength = 0;
    float ShearStrength = 0;
    float Modulus = 0;
    // Local bearing across the grain at the supports (Rсм90).
    float BearingStrength = 0;
    // The mean shear modulus G_ср; only the LVL classes of the current rules give one.
    float ShearModulus = 0;
};

} // namespace balka
