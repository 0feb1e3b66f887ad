// The short-term deflection lines and each span's largest deflection of a beam whose statics
// has run, against the tests' frame solver (E = 10000 MPa, E I = E x I x 10^-3).
#pragma once

#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/SpanTerms.h"

#include "FrameSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace balka::statics_test {

// `lineShare` of the largest deflection is how far a line's sample may stand from the frame's.
inline void ExpectDeflectionsAgree(const TBeam& beam, const FrameSolver& frame, double lineShare) {
    TDeflectionRun run;
    run.Modulus = 10000;
    run.Inertia = beam.BendingStiffness / 10;
    const std::vector<std::vector<float>> lines =
        BendingDeflectionLines(beam, TDeflectionLoads::ShortTerm, run);
    double vLargest = 1e-3;
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        for (const int32_t h : beam.Spans[i].SampleX) {
            vLargest =
                std::max(vLargest, std::fabs(frame.Deflection(frame.SpanStart(i) + h * 0.001)));
        }
    }
    TBeamCalc calc;
    calc.Modulus = run.Modulus;
    calc.Inertia = run.Inertia;
    calc.SpanCalcs.assign(beam.Spans.size(), TSpanCalc{});
    TBeam design = beam;
    ComputeDeflections(design, calc, TDeflectionLoads::ShortTerm);
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        const TSpan& span = beam.Spans[i];
        ASSERT_EQ(lines[i].size(), span.SampleX.size()) << "span " << i;
        double largest = 0;
        for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
            const double v = frame.Deflection(frame.SpanStart(i) + span.SampleX[k] * 0.001);
            EXPECT_NEAR(lines[i][k], 1000 * v, 1000 * (lineShare * vLargest) + 1e-3)
                << "span " << i << " at " << span.SampleX[k] << " mm";
            largest = std::max(largest, std::fabs(v));
        }
        // Between supports the largest over the samples every 50 mm, which the true largest
        // passes by a hair; an overhang's deflection is that of its free end, or of its held
        // end where that has gone lower.
        double expected = largest;
        if (!IsBetweenSupports(span)) {
            const double start = std::fabs(frame.Deflection(frame.SpanStart(i)));
            const double end = std::fabs(frame.Deflection(frame.SpanStart(i + 1)));
            const bool leftFree = i == 0 && beam.LeftSupport == SupportFree;
            expected = beam.Spans.size() == 1 ? (leftFree ? start : end) : std::max(start, end);
        }
        EXPECT_NEAR(std::fabs(calc.SpanCalcs[i].BendingDeflection), 1000 * expected,
                    1000 * (2e-3 * vLargest) + 1e-3)
            << "span " << i;
    }
}

} // namespace balka::statics_test
