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

#include "FrameDeflections.h"
#include "FrameSolver.h"
#include "RandomBeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

INSTANTIATE_TEST_SUITE_P(Seeds, TimoshenkoFrameTest, ::testing::Range(1u, 9u));

} // namespace
} // namespace balka
