// The statics of the design loads, then the short-term deflections of every span with the
// shear flexibility s2 = E I / (k G A) in m2 (0 for Euler-Bernoulli spans).
#pragma once

#include "model/Numbers.h"
#include "statics/Deflections.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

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

// The beam loaded as an arrangement chose for one span: the temporary loads kept on the spans it
// loads only, the arrangements off, so that the span's deflection can be computed directly.
inline TBeam LoadedAsArranged(const TBeam& beam, const std::vector<bool>& loadedSpans) {
    TBeam loaded = beam;
    loaded.Patterning = false;
    SetShearFlexibility(loaded, 0);
    for (std::size_t k = 0; k < loaded.Spans.size(); ++k) {
        if (!loadedSpans[k]) {
            std::vector<TLoad>& loads = loaded.Spans[k].Loads;
            loads.erase(std::remove_if(loads.begin(), loads.end(),
                                       [](const TLoad& load) { return !load.Permanent; }),
                        loads.end());
        }
    }
    return loaded;
}

// The section of the Timoshenko tests' closed forms.
namespace timoshenko_section {
constexpr double E = 10000; // MPa
constexpr double I = 40000; // cm4
constexpr double EI = E * I;
// A 400 mm deep section with E / G = 20 and k = 5/6: s2 = E h^2 / (12 k G) = 0.32 m2.
constexpr double S2 = 0.32;
} // namespace timoshenko_section

class TimoshenkoSpansTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    static TBeamCalc Deflect(TBeam& beam, double s2 = timoshenko_section::S2) {
        return ShortTermDeflections(beam, timoshenko_section::E, timoshenko_section::I, s2);
    }
};

} // namespace balka::statics_test
