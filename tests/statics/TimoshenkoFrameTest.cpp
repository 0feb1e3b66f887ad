// Random beams with hinges, springs, settlements and couples whose spans are Timoshenko spans,
// against the tests' frame solver with Timoshenko elements: the deflection lines and each span's
// largest deflection. The shear part of a line is the integral of the shear, so no line steps at
// a couple, and the support moments the deflection statics solves with shear flexibility take
// the couples' mean shear too. With some loads temporary and the arrangements on, every span
// deflects under its worst arrangement as the frame loaded so, and no arrangement deflects a
// span between supports more.
#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/LoadArrangements.h"
#include "statics/Mechanism.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"

#include "FrameDeflections.h"
#include "FrameSolver.h"
#include "RandomBeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace balka {
namespace {

using statics_test::ExpectDeflectionsAgree;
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
        ASSERT_NO_FATAL_FAILURE(ExpectDeflectionsAgree(beam, frame, 5e-4));
    }
    EXPECT_GT(compared, 4);
}

// The beam with the temporary loads of the spans the arrangement leaves unloaded taken away.
TBeam LoadedSo(const TBeam& beam, const std::vector<bool>& loaded) {
    TBeam copy = beam;
    copy.Patterning = false;
    for (std::size_t k = 0; k < copy.Spans.size(); ++k) {
        if (k < loaded.size() && loaded[k]) {
            continue;
        }
        std::vector<TLoad>& loads = copy.Spans[k].Loads;
        loads.erase(std::remove_if(loads.begin(), loads.end(),
                                   [](const TLoad& load) { return !load.Permanent; }),
                    loads.end());
    }
    return copy;
}

// The largest |deflection| of span i over its samples, metres; an overhang's at its two ends.
double LargestDeflection(const TBeam& beam, const FrameSolver& frame, std::size_t i) {
    const TSpan& span = beam.Spans[i];
    if (!IsBetweenSupports(span)) {
        return std::max(std::fabs(frame.Deflection(frame.SpanStart(i))),
                        std::fabs(frame.Deflection(frame.SpanStart(i + 1))));
    }
    double largest = 0;
    for (const int32_t h : span.SampleX) {
        largest = std::max(largest, std::fabs(frame.Deflection(frame.SpanStart(i) + h * 0.001)));
    }
    return largest;
}

TEST_P(TimoshenkoFrameTest, WorstArrangementsAgreeWithTimoshenkoElements) {
    RandomBeams random(GetParam() + 200);
    int compared = 0;
    for (int round = 0; round < 24; ++round) {
        TBeam beam = random.Make();
        const float s2 = random.Real(0.04f, 0.4f);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", s2 = " << s2);
        for (TSpan& span : beam.Spans) {
            for (TLoad& load : span.Loads) {
                load.Permanent = random.Int(0, 2) == 0;
            }
        }
        beam.Patterning = true;
        if (beam.Spans.size() < 2 || FirstMechanismHinge(beam).has_value()) {
            continue;
        }
        RunStatics(beam);
        if (!UsesArrangements(beam)) {
            continue;
        }
        ++compared;
        SetShearFlexibility(beam, s2);
        TBeamCalc calc;
        calc.Modulus = 10000;
        calc.Inertia = beam.BendingStiffness / 10;
        calc.SpanCalcs.assign(beam.Spans.size(), TSpanCalc{});
        ComputeDeflections(beam, calc, TDeflectionLoads::ShortTerm);
        const std::size_t n = beam.Spans.size();
        std::vector<FrameSolver> frames;
        double vLargest = 1e-6;
        for (unsigned mask = 0; mask < (1u << n); ++mask) {
            std::vector<bool> loaded(n);
            for (std::size_t k = 0; k < n; ++k) {
                loaded[k] = ((mask >> k) & 1u) != 0;
            }
            frames.emplace_back(LoadedSo(beam, loaded), 120, s2);
            ASSERT_TRUE(frames.back().Solved());
            for (std::size_t i = 0; i < n; ++i) {
                vLargest = std::max(vLargest, LargestDeflection(beam, frames.back(), i));
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(::testing::Message() << "span " << i);
            const TSpanCalc& spanCalc = calc.SpanCalcs[i];
            const FrameSolver worst(LoadedSo(beam, spanCalc.DeflectionArrangement.Loaded), 120, s2);
            const double tolerance = 1000 * 2e-3 * vLargest + 1e-3;
            EXPECT_NEAR(spanCalc.BendingDeflection, 1000 * LargestDeflection(beam, worst, i),
                        tolerance);
            if (IsBetweenSupports(beam.Spans[i])) {
                for (const FrameSolver& frame : frames) {
                    EXPECT_LE(1000 * LargestDeflection(beam, frame, i),
                              spanCalc.BendingDeflection + tolerance);
                }
            }
        }
    }
    EXPECT_GT(compared, 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TimoshenkoFrameTest, ::testing::Range(1u, 9u));

} // namespace
} // namespace balka
