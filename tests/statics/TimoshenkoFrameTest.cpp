// Random beams with hinges, springs, settlements and couples whose spans are Timoshenko spans,
// against the tests' frame solver with Timoshenko elements: the deflection lines and each span's
// largest deflection. The shear part of a line is the integral of the shear, so no line steps at
// a couple, and the support moments the deflection statics solves with shear flexibility take
// the couples' mean shear too.
#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/Mechanism.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"

#include "FrameSolver.h"
#include "RandomBeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace balka {
namespace {

using statics_test::FrameSolver;
using statics_test::RandomBeams;

class TimoshenkoFrameTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(TimoshenkoFrameTest, DeflectionsAgreeWithTimoshenkoElements) {
    RandomBeams random(GetParam() + 100);
    int compared = 0;
    for (int round = 0; round < 12; ++round) {
        TBeam beam = random.Make();
        // s2 = E h^2 / (12 k G) of sections 140 to 450 mm deep, E / G = 20, k = 5/6.
        const float s2 = random.Real(0.04f, 0.4f);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", s2 = " << s2);
        if (FirstMechanismHinge(beam).has_value()) {
            continue;
        }
        const FrameSolver frame(beam, 120, s2);
        ASSERT_TRUE(frame.Solved());
        ++compared;
        RunStatics(beam);
        SetShearFlexibility(beam, s2);
        // E I = E x I x 10^-3 with E = 10000 MPa.
        TDeflectionRun run;
        run.Modulus = 10000;
        run.Inertia = beam.BendingStiffness / 10;
        const std::vector<std::vector<float>> lines =
            BendingDeflectionLines(beam, TDeflectionLoads::ShortTerm, run);
        double vLargest = 1e-3;
        for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
            for (const int32_t h : beam.Spans[i].SampleX) {
                vLargest = std::max(vLargest,
                                    std::fabs(frame.Deflection(frame.SpanStart(i) + h * 0.001)));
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
                EXPECT_NEAR(lines[i][k], 1000 * v, 1000 * (5e-4 * vLargest) + 1e-3)
                    << "span " << i << " at " << span.SampleX[k] << " mm";
                largest = std::max(largest, std::fabs(v));
            }
            double expected = largest;
            if (!IsBetweenSupports(span)) {
                const double start = std::fabs(frame.Deflection(frame.SpanStart(i)));
                const double end = std::fabs(frame.Deflection(frame.SpanStart(i + 1)));
                const bool leftFree = i == 0 && beam.LeftSupport == SupportFree;
                expected = beam.Spans.size() == 1 ? (leftFree ? start : end)
                                                  : std::max(start, end);
            }
            EXPECT_NEAR(std::fabs(calc.SpanCalcs[i].BendingDeflection), 1000 * expected,
                        1000 * (2e-3 * vLargest) + 1e-3)
                << "span " << i;
        }
    }
    EXPECT_GT(compared, 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TimoshenkoFrameTest, ::testing::Range(1u, 9u));

} // namespace
} // namespace balka
