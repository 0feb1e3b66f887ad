// The statics of the design loads, then the short-term deflections of every span with the
// shear flexibility s2 = E I / (k G A) in m2 (0 for Euler-Bernoulli spans).
#pragma once

#include "statics/Deflections.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"

namespace balka::statics_test {

// E in MPa, I in cm4.
inline TBeamCalc ShortTermDeflections(TBeam& beam, double modulus, double inertia, double s2) {
    RunStatics(beam);
    SetShearFlexibility(beam, static_cast<float>(s2));
    TBeamCalc calc;
    calc.Modulus = static_cast<float>(modulus);
    calc.Inertia = static_cast<float>(inertia);
    calc.SpanCalcs.assign(beam.Spans.size(), TSpanCalc{});
    ComputeDeflections(beam, calc, TDeflectionLoads::ShortTerm);
    return calc;
}

} // namespace balka::statics_test
