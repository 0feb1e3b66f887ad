// Random beams with hinges, springs, settlements and couples against the tests' own frame solver
// (double precision, fine elements): the moments on both sides of every sample, the shears inside
// the spans, the reactions, the deflection lines and each span's largest deflection. The same
// seeds every run; the frame solver also says, on its own, which beams are mechanisms.
#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/Mechanism.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"
#include "statics/SupportReactions.h"

#include "BeamInvariants.h"
#include "FrameDeflections.h"
#include "FrameSolver.h"
#include "RandomBeams.h"
#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace balka {
namespace {

using statics_test::ExpectDeflectionsAgree;
using statics_test::FrameSolver;
using statics_test::RandomBeams;

double LargestMoment(const FrameSolver& frame, const TBeam& beam) {
    double largest = 1;
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        for (const int32_t h : beam.Spans[i].SampleX) {
            largest = std::max(largest, std::fabs(frame.Moment(frame.SpanStart(i) + h * 0.001)));
        }
    }
    return largest;
}

class FrameComparisonTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(FrameComparisonTest, AgreesWithTheFrameSolver) {
    RandomBeams random(GetParam());
    int compared = 0;
    for (int round = 0; round < 16; ++round) {
        TBeam beam = random.Make();
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const FrameSolver frame(beam);
        const bool mechanism = FirstMechanismHinge(beam).has_value();
        ASSERT_EQ(frame.Solved(), !mechanism);
        if (mechanism) {
            continue;
        }
        ++compared;
        RunStatics(beam);
        test::ExpectBeamInvariants(beam);
        const double mTolerance = 2e-4 * LargestMoment(frame, beam) + 0.01;
        double qLargest = 1;
        for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
            const TSpan& span = beam.Spans[i];
            for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
                const double x = frame.SpanStart(i) + span.SampleX[k] * 0.001;
                const bool rightSide = k > 0 && span.SampleX[k - 1] == span.SampleX[k];
                EXPECT_NEAR(span.M[k], frame.Moment(x, rightSide), mTolerance)
                    << "span " << i << " at " << span.SampleX[k] << " mm";
                qLargest = std::max(qLargest, std::fabs(frame.Shear(x, false)));
            }
        }
        for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
            const TSpan& span = beam.Spans[i];
            for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
                if (span.SampleX[k] == 0 || span.SampleX[k] == span.Length) {
                    continue; // the span's own shear, not the support's sides
                }
                const double x = frame.SpanStart(i) + span.SampleX[k] * 0.001;
                // The second of two samples at one point (a couple's jump) stands right of it.
                const bool rightSide = span.SampleX[k - 1] == span.SampleX[k];
                EXPECT_NEAR(span.QLeft[k], frame.Shear(x, rightSide), 2e-4 * qLargest + 0.01);
                EXPECT_NEAR(span.QRight[k], frame.Shear(x, true), 2e-4 * qLargest + 0.01);
            }
        }

        const TSupportReactions reactions = ComputeSupportReactions(beam);
        EXPECT_TRUE(reactions.Balanced);
        for (const TSupportReaction& reaction : reactions.Supports) {
            EXPECT_NEAR(reaction.Design, frame.Reaction(reaction.X * 0.001),
                        2e-4 * qLargest + 0.01)
                << "support at " << reaction.X << " mm";
        }

        ASSERT_NO_FATAL_FAILURE(ExpectDeflectionsAgree(beam, frame, 2e-4));
    }
    EXPECT_GT(compared, 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FrameComparisonTest, ::testing::Range(1u, 9u));

} // namespace
} // namespace balka
