// The bending stiffness EI of a design section, with which the forces of a beam on yielding
// supports are found: E the modulus the deflection check uses (its factors, the duration factor
// from the beam's loads among them) and I of the whole section, so the statics and the checks
// read one and the same stiffness. In the program's units (1 кгс = 10 Н):
// EI [кг·м²] = E [МПа] · I [см⁴] · 10⁻³.
#pragma once

#include "design/DesignRecords.h"
#include "model/Beam.h"

namespace balka {

struct TSectionStiffness {
    float Modulus = 0;   // E, MPa
    float Inertia = 0;   // I, cm4
    float Stiffness = 0; // EI, kg*m2
};

// The section's width, height and element count and the factors of the modulus come from the
// input; the beam's loads give the duration factor.
TSectionStiffness ComputeSectionStiffness(const TBeam& beam, const TDesignInput& input);

// E [МПа] · I [см⁴] · 10⁻³, in this order.
float BendingStiffness(float modulusMpa, float inertiaCm4);

} // namespace balka
