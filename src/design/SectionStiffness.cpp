// The same steps as the design calculation takes for its section and modulus, on a record of
// its own, so that the numbers agree to the last digit.
#include "design/SectionStiffness.h"

#include "design/DesignChecks.h"
#include "design/DesignCoefficients.h"

namespace balka {

TSectionStiffness ComputeSectionStiffness(const TBeam& beam, const TDesignInput& input) {
    TBeamCalc calc;
    SetSection(calc, input.Width, input.Height, input.Count);
    ComputeDurationFactors(calc, beam);
    ComputeServiceFactor(calc, input);
    ComputeTemperatureFactor(calc, input);
    ComputeHeightFactor(calc, calc.HeightMm);
    ComputeImpregnationFactor(calc, input);
    ComputeResponsibilityFactor(calc, input);
    ComputeDesignStrengths(calc, input);
    return {calc.Modulus, calc.Inertia, BendingStiffness(calc.Modulus, calc.Inertia)};
}

float BendingStiffness(float modulusMpa, float inertiaCm4) {
    return modulusMpa * inertiaCm4 * 0.001f;
}

} // namespace balka
