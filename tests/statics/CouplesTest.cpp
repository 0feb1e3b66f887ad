// Concentrated moments (couples, kind 6) by hand: reactions and the jump of the moment, the
// fixed-end moments of every span type, deflections in closed form, and the slope leaving a
// couple as it is. C = 1000 kg*m clockwise, so the moment jumps by +1000 passing it.
#include "statics/Deflections.h"
#include "statics/Statics.h"
#include "statics/SupportReactions.h"

#include "BeamInvariants.h"
#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace balka {
namespace {

using statics_test::AddCouple;
using statics_test::ExpectClose;
using statics_test::MakeBeam;

// The two samples of the couple at positionMm: the side left of it and the side right of it.
std::pair<float, float> JumpAt(const TSpan& span, int32_t positionMm) {
    for (std::size_t k = 1; k < span.SampleX.size(); ++k) {
        if (span.SampleX[k] == positionMm && span.SampleX[k - 1] == positionMm) {
            return {span.M[k - 1], span.M[k]};
        }
    }
    ADD_FAILURE() << "no pair of samples at " << positionMm << " mm";
    return {0, 0};
}

// A simple span of 4 m with C at its middle: the reactions are -C / L = -250 kg at the left and
// +250 kg at the right, the moment -C x / L left of the couple and C (1 - x / L) right of it, so
// -500 and +500 kg*m on its two sides.
TEST(CoupleTest, MiddleOfASimpleSpan) {
    TBeam beam = MakeBeam({4000}, SupportHinge, SupportHinge);
    AddCouple(beam, 0, {1000}, 2000);
    RunStatics(beam);
    test::ExpectBeamInvariants(beam);
    const TSpan& span = beam.Spans[0];
    ExpectClose(span.RA0, -250);
    ExpectClose(span.RB0, 250);
    const auto [left, right] = JumpAt(span, 2000);
    ExpectClose(left, -500);
    ExpectClose(right, 500);
    EXPECT_FLOAT_EQ(right - left, 1000);
    // The shear is -C / L everywhere, across the couple too.
    for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
        ExpectClose(span.QLeft[k], -250);
        ExpectClose(span.QRight[k], -250);
    }
    // The shear never changes sign: no extreme, the couple's two sides stand beside it.
    EXPECT_EQ(span.XMax, 0);
    EXPECT_EQ(span.MMax, 0);
    ASSERT_EQ(span.CoupleSides.size(), 1u);
    EXPECT_EQ(span.CoupleSides[0].X, 2000);
    ExpectClose(span.CoupleSides[0].MLeft, -500);
    ExpectClose(span.CoupleSides[0].MRight, 500);
    ExpectClose(beam.MaxAbsM, 500);

    const TSupportReactions reactions = ComputeSupportReactions(beam);
    ASSERT_EQ(reactions.Supports.size(), 2u);
    ExpectClose(reactions.Supports[0].Design, -250);
    ExpectClose(reactions.Supports[1].Design, 250);
    EXPECT_EQ(reactions.DesignLoadSum, 0.0f);
    EXPECT_TRUE(reactions.Balanced);
}

// A simple span of 6 m under 100 kg/m with an anticlockwise couple of 1000 kg*m at 4 m: RA =
// 300 + 1000 / 6, the moment RA x - 50 x^2 steps from 1066,7 down to 66,7 at the couple, and the
// shear changes sign at RA / 100 = 4,667 m, where Mmax = RA^2 / 200 - 1000 = 88,9 kg*m: the
// extreme is there, not the larger side of the couple.
TEST(CoupleTest, ExtremeStaysWhereTheShearChangesSign) {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    statics_test::AddSpanLoad(beam, 0, {100});
    AddCouple(beam, 0, {-1000}, 4000);
    RunStatics(beam);
    const TSpan& span = beam.Spans[0];
    const double ra = 300 + 1000.0 / 6;
    EXPECT_NEAR(span.XMax, 1000 * ra / 100, 1);
    ExpectClose(span.MMax, ra * ra / 200 - 1000);
    ASSERT_EQ(span.CoupleSides.size(), 1u);
    EXPECT_EQ(span.CoupleSides[0].X, 4000);
    ExpectClose(span.CoupleSides[0].MLeft, ra * 4 - 800);
    ExpectClose(span.CoupleSides[0].MRight, ra * 4 - 1800);
    ExpectClose(beam.MaxAbsM, ra * 4 - 800);
}

// A couple given at x = L of a span (a file may place it there) stands on the support at the
// span's end: the beam takes it as it takes the same couple at x = 0 of the next span, the same
// reactions and the same moment on each side of the support, only the support's sample of the
// one span or the other showing the jump.
TEST(CoupleTest, OnASupportFromEitherSpanTheSameCouple) {
    std::vector<TBeam> beams;
    for (const bool onFirst : {true, false}) {
        TBeam beam = MakeBeam({3000, 4000}, SupportHinge, SupportFixed);
        statics_test::AddSpanLoad(beam, 0, {100});
        AddCouple(beam, onFirst ? 0 : 1, {600}, onFirst ? 3000 : 0);
        RunStatics(beam);
        beams.push_back(beam);
    }
    const TSupportReactions first = ComputeSupportReactions(beams[0]);
    const TSupportReactions second = ComputeSupportReactions(beams[1]);
    ASSERT_EQ(first.Supports.size(), second.Supports.size());
    for (std::size_t s = 0; s < first.Supports.size(); ++s) {
        ExpectClose(first.Supports[s].Design, second.Supports[s].Design);
    }
    const auto [left, right] = JumpAt(beams[0].Spans[0], 3000);
    const auto [left2, right2] = JumpAt(beams[1].Spans[1], 0);
    ExpectClose(left, left2);
    ExpectClose(right, right2);
    ExpectClose(beams[0].Spans[1].M.front(), right2);
    ExpectClose(beams[1].Spans[0].M.back(), left);
}

// A couple on a sloped span turns it just the same: only forces are taken across the axis.
TEST(CoupleTest, SlopeLeavesTheCoupleAsItIs) {
    TBeam beam = MakeBeam({4000}, SupportHinge, SupportHinge, 30);
    AddCouple(beam, 0, {1000}, 2000);
    RunStatics(beam);
    const auto [left, right] = JumpAt(beam.Spans[0], 2000);
    EXPECT_NEAR(right - left, 1000, 0.01);
    ExpectClose(left, -500);
}

struct EndMomentCase {
    const char* Name;
    int32_t Left;
    int32_t Right;
    int32_t At; // mm of the 6000 mm span
    double MA;
    double MB;
};

void PrintTo(const EndMomentCase& c, std::ostream* os) {
    *os << c.Name;
}

class CoupleEndMomentTest : public ::testing::TestWithParam<EndMomentCase> {};

// One span of 6 m, so its end moments are the fixed-end moments of its type.
TEST_P(CoupleEndMomentTest, SingleSpan) {
    const EndMomentCase& c = GetParam();
    TBeam beam = MakeBeam({6000}, c.Left, c.Right);
    AddCouple(beam, 0, {1000}, c.At);
    RunStatics(beam);
    test::ExpectBeamInvariants(beam);
    ExpectClose(beam.Spans[0].MA, c.MA);
    ExpectClose(beam.Spans[0].MB, c.MB);
}

// Fixed at both ends, C at a from the left, b = L - a: MA = C b (2a - b) / L^2 and
// MB = -C a (2b - a) / L^2, so +-C / 4 at the middle and 0, -C / 3 at a third. Propped, the
// couple at the pinned end carries half of itself to the fixed end; at a restrained end it goes
// straight into the support. A cantilever holds -C at its fixed end (+C when the free end is the
// left one), wherever the couple stands.
INSTANTIATE_TEST_SUITE_P(
    Types, CoupleEndMomentTest,
    ::testing::Values(
        EndMomentCase{"FixedFixedMiddle", SupportFixed, SupportFixed, 3000, 250, -250},
        EndMomentCase{"FixedFixedThird", SupportFixed, SupportFixed, 2000, 0, -1000.0 / 3},
        EndMomentCase{"FixedFixedAtLeftEnd", SupportFixed, SupportFixed, 0, -1000, 0},
        EndMomentCase{"FixedPinAtPinnedEnd", SupportFixed, SupportHinge, 6000, 500, 0},
        EndMomentCase{"FixedPinAtFixedEnd", SupportFixed, SupportHinge, 0, -1000, 0},
        EndMomentCase{"PinFixedAtPinnedEnd", SupportHinge, SupportFixed, 0, 0, -500},
        EndMomentCase{"PinFixedAtFixedEnd", SupportHinge, SupportFixed, 6000, 0, 1000},
        EndMomentCase{"CantileverRight", SupportFixed, SupportFree, 2500, -1000, 0},
        EndMomentCase{"CantileverLeft", SupportFree, SupportFixed, 2500, 0, 1000}),
    [](const auto& info) { return std::string(info.param.Name); });

// E = 10000 MPa and I = 10000 cm4 make E I = 10^5 kg*m2; U0 = 10^6 V / (E I) mm.
TBeamCalc DeflectionCalc(const TBeam& beam) {
    TBeamCalc calc;
    calc.Modulus = 10000;
    calc.Inertia = 10000;
    calc.SpanCalcs.assign(beam.Spans.size(), TSpanCalc{});
    return calc;
}

// A simple span L = 4 m with C at its middle bends antisymmetrically: E I v = C (L^2 x / 24 -
// x^3 / 6) / L left of the middle, largest at x = L / sqrt(12): C L^2 / (72 sqrt 3) =
// 128,3 kg*m3, 1,283 mm.
TEST(CoupleDeflectionTest, MiddleOfASimpleSpan) {
    TBeam beam = MakeBeam({4000}, SupportHinge, SupportHinge);
    AddCouple(beam, 0, {1000}, 2000);
    RunStatics(beam);
    TBeamCalc calc = DeflectionCalc(beam);
    ComputeDeflections(beam, calc, TDeflectionLoads::ShortTerm);
    const double expected = 1000.0 * 16 / (72 * std::sqrt(3.0)) * 1e6 / 1e8;
    ExpectClose(calc.SpanCalcs[0].BendingDeflection, expected);
    const double x = calc.SpanCalcs[0].MaxDeflectionX;
    EXPECT_TRUE(std::fabs(x - 4 / std::sqrt(12.0)) < 1e-3 ||
                std::fabs(x - (4 - 4 / std::sqrt(12.0))) < 1e-3)
        << x;
}

// A cantilever of 3 m with C at its free end: C L^2 / 2 = 4500 kg*m3, 45 mm; at 1 m from the
// fixed end C h (2L - h) / 2 = 2500 kg*m3, 25 mm. Turned clockwise, the right free end goes down
// and a left one up.
struct CantileverCase {
    const char* Name;
    int32_t Left;
    int32_t Right;
    int32_t At;
    double Expected; // mm, downward positive as the single cantilever's value is kept
};

void PrintTo(const CantileverCase& c, std::ostream* os) {
    *os << c.Name;
}

class CoupleCantileverTest : public ::testing::TestWithParam<CantileverCase> {};

TEST_P(CoupleCantileverTest, FreeEnd) {
    const CantileverCase& c = GetParam();
    TBeam beam = MakeBeam({3000}, c.Left, c.Right);
    AddCouple(beam, 0, {1000}, c.At);
    RunStatics(beam);
    TBeamCalc calc = DeflectionCalc(beam);
    ComputeDeflections(beam, calc, TDeflectionLoads::ShortTerm);
    ExpectClose(calc.SpanCalcs[0].BendingDeflection, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CoupleCantileverTest,
    ::testing::Values(CantileverCase{"RightFreeAtTip", SupportFixed, SupportFree, 3000, 45},
                      CantileverCase{"RightFreeInside", SupportFixed, SupportFree, 1000, 25},
                      CantileverCase{"LeftFreeAtTip", SupportFree, SupportFixed, 0, -45},
                      CantileverCase{"LeftFreeInside", SupportFree, SupportFixed, 2000, -25}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace balka
