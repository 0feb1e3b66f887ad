/*
 * Finishes each span's deflection by the rules' method: the former rules apply the shear
 * correction, while the current ones take the largest deflection left by the statics as the total
 * and split it by ShearShare; the drawn shape uses the matching factor.
 */
#include "design/ExactDeflection.h"

#include "design/DeflectionCheck.h"
#include "design/Utilisation.h"

namespace balka {
namespace {

void SplitExactDeflections(TBeamCalc& calc, const TBeam& beam) {
    for (std::size_t i = 0; i < beam.Spans.size() && i < calc.SpanCalcs.size(); ++i) {
        TSpanCalc& spanCalc = calc.SpanCalcs[i];
        // On entry BendingDeflection holds the whole deflection, so it is read before being
        // overwritten; e.g. 12 mm with ShearShare 0.25 gives shear 3 and bending 9.
        const float total = spanCalc.BendingDeflection;
        spanCalc.Deflection = total;
        spanCalc.ShearDeflection = spanCalc.ShearShare * total;
        spanCalc.BendingDeflection = total - spanCalc.ShearDeflection;
        spanCalc.DeflectionUtilisation =
            UtilisationPercent(spanCalc.Deflection, spanCalc.DeflectionLimit);
    }
}

} // namespace

void ApplyDeflectionMethod(TBeamCalc& calc, const TBeam& beam) {
    switch (calc.DeflectionMethod) {
    case TDeflectionMethod::ShearFactor:
        ApplyShearCorrection(calc, beam);
        break;
    case TDeflectionMethod::Timoshenko:
        SplitExactDeflections(calc, beam);
        break;
    }
}

float DeflectionLineFactor(const TBeamCalc& calc, float spanCm) {
    return calc.DeflectionMethod == TDeflectionMethod::Timoshenko
               ? 1.0f
               : ShearCorrectionFactor(calc.HeightCm, spanCm);
}

} // namespace balka
