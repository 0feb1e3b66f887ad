/*
 * Routes each design step by the rules the input names. Under СП 64 the step goes wholly to the
 * current-rules functions. Under the former rules the service-life, importance and bearing-mode
 * factors stay at 1, and the tabled factors are computed. ComputeBasisFactors must run before
 * ComputeSectionStrengths, whose strengths multiply those factors.
 */
#include "design/DesignBasis.h"

#include "design/CurrentRulesFactors.h"
#include "design/DesignCoefficients.h"

namespace balka {

void ComputeBasisFactors(TBeamCalc& calc, const TBeam& beam, const TDesignInput& input) {
    calc.Norms = input.Norms;
    if (input.Norms == TDesignNorms::Sp64) {
        calc.DeflectionMethod = TDeflectionMethod::Timoshenko;
        ComputeCurrentFactors(calc, beam, input);
        return;
    }
    calc.DeflectionMethod = TDeflectionMethod::ShearFactor;
    calc.LoadMode = TLoadMode::None;
    calc.StrengthClass = -1;
    // At 1 this leaves the forces ComputeForceMaxima scales by γn unchanged.
    calc.ImportanceFactor = 1;
    calc.ServiceLifeFactor = 1;
    calc.ServiceLifeFactorShear = 1;
    calc.BearingModeFactor = 1;
    ComputeDurationFactors(calc, beam);
    ComputeServiceFactor(calc, input);
    ComputeTemperatureFactor(calc, input);
    ComputeImpregnationFactor(calc, input);
    ComputeResponsibilityFactor(calc, input);
}

void ComputeSectionStrengths(TBeamCalc& calc, const TDesignInput& input) {
    if (input.Norms == TDesignNorms::Sp64) {
        ComputeCurrentStrengths(calc, input);
        return;
    }
    // mб must be set first: ComputeDesignStrengths multiplies the bending and shear strengths by
    // it.
    ComputeHeightFactor(calc, calc.HeightMm);
    ComputeDesignStrengths(calc, input);
    calc.ShearModulusNorm = 0;
    calc.ShearModulus = 0;
    calc.ShearFlexibility = 0;
}

TDeflectionLoads BasisDeflectionLoads(const TDesignInput& input) {
    if (!input.LongTermDeflection) {
        return TDeflectionLoads::ShortTerm;
    }
    return input.Norms == TDesignNorms::Sp64 ? TDeflectionLoads::LongTermOfTemporary
                                             : TDeflectionLoads::LongTerm;
}

} // namespace balka
