// The loads in fire go into the copy's NormalValue, which the statics solve, as the deflection
// loads do; the statics never read DesignValue.
#include "statics/FireStatics.h"

#include "statics/SlopeConversion.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"

#include <algorithm>

namespace balka {

float FireLoadFactor(const TLoad& load, const TFireLoadFactors& factors) {
    if (load.Permanent) {
        return 1.0f;
    }
    return std::max(load.Kd, factors.Psi * factors.GammaF);
}

TBeam FireStaticsBeam(const TBeam& beam, const TFireLoadFactors& factors) {
    TBeam fire = beam;
    const float c = SlopeCosine(fire.SlopeAngle);
    for (TSpan& span : fire.Spans) {
        for (TLoad& load : span.Loads) {
            const float factor = FireLoadFactor(load, factors);
            const float v = load.F * factor;
            const float v2 = load.F2 * factor;
            load.NormalValue = AcrossAxis(load, v, c);
            load.NormalEndValue = load.Type == LoadTrapezoid ? AcrossAxis(load, v2, c) : 0.0f;
        }
    }
    RunStatics(fire);
    return fire;
}

} // namespace balka
