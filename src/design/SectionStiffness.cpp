// The same steps as the design calculation takes for its section and modulus, on a record of
// its own, so that the numbers agree to the last digit.
#include "design/SectionStiffness.h"

#include "design/DesignBasis.h"
#include "design/DesignChecks.h"

namespace balka {

TSectionStiffness ComputeSectionStiffness(const TBeam& beam, const TDesignInput& input) {
    TBeamCalc calc;
    SetSection(calc, input.Width, input.Height, input.Count);
    ComputeBasisFactors(calc, beam, input);
    ComputeSectionStrengths(calc, input);
    return {calc.Modulus, calc.Inertia, BendingStiffness(calc.Modulus, calc.Inertia)};
}

float BendingStiffness(float modulusMpa, float inertiaCm4) {
    return modulusMpa * inertiaCm4 * 0.001f;
}

} // namespace balka
