// Hinges and yielding supports against hand and textbook numbers: a hinge over a support splits
// the beam into simple spans, the Gerber beam, a spring between the rigid support and none, a
// settling support, and which hinge makes a beam a mechanism.
#include "statics/Mechanism.h"
#include "statics/Statics.h"
#include "statics/SupportReactions.h"

#include "BeamInvariants.h"
#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace balka {
namespace {

using statics_test::AddHinge;
using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::ExpectClose;
using statics_test::MakeBeam;
using statics_test::SampleIndex;
using statics_test::SetYield;

struct HingeOverSupportCase {
    const char* Name;
    int Span; // the hinge's span
    int32_t X;
};

void PrintTo(const HingeOverSupportCase& c, std::ostream* os) {
    *os << c.Name;
}

class HingeOverSupportTest : public ::testing::TestWithParam<HingeOverSupportCase> {};

// Spans of 5 and 4 m: 1000 kg/m on the first, 2000 kg at 1 m on the second. Cut over the middle
// support they are two simple spans: w L^2 / 8 = 3125 kg*m and P a b / L = 1500 kg*m.
TEST_P(HingeOverSupportTest, TwoSpansBecomeTwoSimpleSpans) {
    TBeam beam = MakeBeam({5000, 4000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {1000});
    AddPointLoad(beam, 1, {2000}, 1000);
    AddHinge(beam, GetParam().Span, GetParam().X);
    RunStatics(beam);
    test::ExpectBeamInvariants(beam);
    ExpectClose(beam.Spans[0].MB, 0);
    ExpectClose(beam.Spans[1].MA, 0);
    ExpectClose(beam.Spans[0].MMax, 3125);
    ExpectClose(beam.Spans[1].M[SampleIndex(beam.Spans[1], 1000)], 1500);

    const TSupportReactions reactions = ComputeSupportReactions(beam);
    ASSERT_EQ(reactions.Supports.size(), 3u);
    ExpectClose(reactions.Supports[0].Design, 2500);
    ExpectClose(reactions.Supports[1].Design, 2500 + 2000 * 3 / 4.0);
    ExpectClose(reactions.Supports[2].Design, 2000 * 1 / 4.0);
}

INSTANTIATE_TEST_SUITE_P(Places, HingeOverSupportTest,
                         ::testing::Values(HingeOverSupportCase{"AtTheEndOfTheFirstSpan", 0, 5000},
                                           HingeOverSupportCase{"AtTheStartOfTheSecondSpan", 1, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Three spans of l = 6 m under w = 1000 kg/m, hinges in the middle span a = 0,1465 l from both
// supports. The middle part of length l - 2a hangs on the two arms: w (l - 2a)^2 / 8 at its
// middle; each arm carries w a^2 / 2 and the hanging part's half w (l - 2a) / 2 at its end, so the
// supports take -w a (l - a) / 2. This a makes both about w l^2 / 16 = 2250 kg*m. Each end span is
// a simple span with that support moment at its inner end: left reaction w l / 2 + M / l and the
// largest moment RA^2 / (2 w).
TEST(GerberBeamTest, ThreeSpansWithTwoHingesInTheMiddleSpan) {
    const double l = 6.0;
    const double w = 1000;
    const int32_t aMm = 879; // 0,1465 x 6000 mm
    const double a = aMm * 0.001;
    TBeam beam = MakeBeam({6000, 6000, 6000}, SupportHinge, SupportHinge);
    statics_test::AddBeamLoad(beam, {static_cast<float>(w)});
    AddHinge(beam, 1, aMm);
    AddHinge(beam, 1, 6000 - aMm);
    ASSERT_FALSE(FirstMechanismHinge(beam));
    RunStatics(beam);
    test::ExpectBeamInvariants(beam);

    const double support = -w * a * (l - a) / 2;
    const double hanging = w * (l - 2 * a) * (l - 2 * a) / 8;
    EXPECT_NEAR(support, -w * l * l / 16, 2);
    EXPECT_NEAR(hanging, w * l * l / 16, 2);
    ExpectClose(beam.Spans[0].MB, support);
    ExpectClose(beam.Spans[1].MA, support);
    ExpectClose(beam.Spans[1].MB, support);
    ExpectClose(beam.Spans[2].MA, support);
    ExpectClose(beam.Spans[1].M[SampleIndex(beam.Spans[1], 3000)], hanging);
    ExpectClose(beam.Spans[1].MMax, hanging);
    EXPECT_NEAR(beam.Spans[1].M[SampleIndex(beam.Spans[1], aMm)], 0, 0.05);
    EXPECT_NEAR(beam.Spans[1].M[SampleIndex(beam.Spans[1], 6000 - aMm)], 0, 0.05);

    const double ra = w * l / 2 + support / l;
    ExpectClose(beam.Spans[0].MMax, ra * ra / (2 * w));
    ExpectClose(beam.Spans[2].MMax, ra * ra / (2 * w));
}

// Two equal spans L = 5 m under w = 1000 kg/m with a spring of k kg/mm under the middle support,
// E I = 10^6 kg*m2. The long span 2L alone sags 5 w (2L)^4 / (384 E I) at its middle, where a
// force R lifts it by R (2L)^3 / (48 E I) and the spring gives way by R / k:
// R = 5 w (2L)^4 / (384 E I) / ((2L)^3 / (48 E I) + 0,001 / k), and the middle's moment is
// w (2L)^2 / 8 - R (2L) / 4.
struct SpringCase {
    const char* Name;
    float K; // kg/mm
};

void PrintTo(const SpringCase& c, std::ostream* os) {
    *os << c.Name;
}

double MiddleMomentOnSpring(double k) {
    const double L2 = 10.0;
    const double w = 1000;
    const double EI = 1e6;
    const double sag = 5 * w * L2 * L2 * L2 * L2 / (384 * EI);
    const double R = sag / (L2 * L2 * L2 / (48 * EI) + 0.001 / k);
    return w * L2 * L2 / 8 - R * L2 / 4;
}

TBeam TwoSpansOnSpring(float k) {
    TBeam beam = MakeBeam({5000, 5000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {1000});
    AddSpanLoad(beam, 1, {1000});
    beam.BendingStiffness = 1e6f;
    SetYield(beam, 1, k, 0);
    return beam;
}

class SpringTest : public ::testing::TestWithParam<SpringCase> {};

TEST_P(SpringTest, MiddleMomentFollowsTheSpringsGiving) {
    TBeam beam = TwoSpansOnSpring(GetParam().K);
    RunStatics(beam);
    test::ExpectBeamInvariants(beam);
    const double expected = MiddleMomentOnSpring(GetParam().K);
    EXPECT_NEAR(beam.Spans[0].MB, expected, 1e-4 * 12500);
    EXPECT_NEAR(beam.Spans[1].MA, expected, 1e-4 * 12500);
    const TSupportReactions reactions = ComputeSupportReactions(beam);
    ASSERT_EQ(reactions.Supports.size(), 3u);
    EXPECT_NEAR(reactions.Supports[1].Design, 5000 - 2 * expected / 5, 1e-4 * 10000);
    EXPECT_TRUE(reactions.Balanced);
}

INSTANTIATE_TEST_SUITE_P(Stiffnesses, SpringTest,
                         ::testing::Values(SpringCase{"Soft", 1}, SpringCase{"Medium", 100},
                                           SpringCase{"Stiff", 10000}),
                         [](const auto& info) { return std::string(info.param.Name); });

// As k grows the spring becomes the rigid support (-w L^2 / 8 = -3125 kg*m over it); as it
// shrinks the beam becomes one simple span of 2L (w (2L)^2 / 8 = 12500 kg*m at its middle).
TEST(SpringLimitsTest, StiffSpringIsTheRigidSupportAndSoftOneIsNone) {
    TBeam stiff = TwoSpansOnSpring(1e9f);
    RunStatics(stiff);
    EXPECT_NEAR(stiff.Spans[0].MB, -3125, 0.5);
    TBeam rigid = MakeBeam({5000, 5000}, SupportHinge, SupportHinge);
    AddSpanLoad(rigid, 0, {1000});
    AddSpanLoad(rigid, 1, {1000});
    RunStatics(rigid);
    EXPECT_NEAR(stiff.Spans[0].MB, rigid.Spans[0].MB, 0.5);

    TBeam soft = TwoSpansOnSpring(1e-6f);
    RunStatics(soft);
    EXPECT_NEAR(soft.Spans[0].MB, 12500, 0.5);
    const TSupportReactions reactions = ComputeSupportReactions(soft);
    ASSERT_EQ(reactions.Supports.size(), 3u);
    EXPECT_NEAR(reactions.Supports[0].Design, 5000, 0.5);
    EXPECT_NEAR(reactions.Supports[1].Design, 0, 0.5);
}

// Two equal spans of 4 m without loads, the middle support settling 10 mm, E I = 5 x 10^5:
// the moment over it is 3 E I delta / L^2 = 3 x 5e5 x 0,01 / 16 = 937,5 kg*m, sagging (the beam
// is pulled down there), and the end supports press down by M / L each.
TEST(SettlementTest, MiddleSupportOfTwoEqualSpans) {
    TBeam beam = MakeBeam({4000, 4000}, SupportHinge, SupportHinge);
    beam.BendingStiffness = 5e5f;
    SetYield(beam, 1, std::nullopt, 10);
    RunStatics(beam);
    test::ExpectBeamInvariants(beam);
    ExpectClose(beam.Spans[0].MB, 937.5);
    ExpectClose(beam.Spans[1].MA, 937.5);
    const TSupportReactions reactions = ComputeSupportReactions(beam);
    ASSERT_EQ(reactions.Supports.size(), 3u);
    ExpectClose(reactions.Supports[0].Design, 937.5 / 4);
    ExpectClose(reactions.Supports[1].Design, -2 * 937.5 / 4);
    ExpectClose(reactions.Supports[2].Design, 937.5 / 4);
}

// A spring under a simple span lets it sink without bending it otherwise.
TEST(SettlementTest, SpringUnderASimpleSpanChangesNoMoment) {
    TBeam beam = MakeBeam({4000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {1000});
    beam.BendingStiffness = 5e5f;
    SetYield(beam, 1, 50.0f, 5);
    RunStatics(beam);
    ExpectClose(beam.Spans[0].MMax, 2000);
    ExpectClose(beam.Spans[0].MA, 0);
    ExpectClose(beam.Spans[0].MB, 0);
    // 2000 kg on 50 kg/mm and 5 mm more: 45 mm down, E I times it in kg*m3.
    ExpectClose(beam.Spans[0].ShiftB, -5e5 * 0.045);
    ExpectClose(beam.Spans[0].ShiftA, 0);
}

// Yields that neither spring nor settle, and hinges where the moment is 0 already, leave the
// beam on today's solution: every number the same to the last bit.
TEST(JointsRegressionTest, IdleJointsAndYieldsChangeNothing) {
    TBeam plain = MakeBeam({3000, 4500, 2000}, SupportHinge, SupportFree, 15);
    statics_test::AddBeamLoad(plain, {700, 1.2f});
    AddPointLoad(plain, 1, {1500, 1.1f}, 1700);
    TBeam idle = plain;
    SetYield(idle, 2, std::nullopt, 0);
    AddHinge(idle, 0, 0);
    AddHinge(idle, 2, 2000);
    RunStatics(plain);
    RunStatics(idle);
    for (std::size_t i = 0; i < plain.Spans.size(); ++i) {
        EXPECT_EQ(plain.Spans[i].MA, idle.Spans[i].MA);
        EXPECT_EQ(plain.Spans[i].MB, idle.Spans[i].MB);
        EXPECT_EQ(plain.Spans[i].M, idle.Spans[i].M);
        EXPECT_EQ(plain.Spans[i].QLeft, idle.Spans[i].QLeft);
        EXPECT_EQ(plain.Spans[i].MMax, idle.Spans[i].MMax);
    }
}

struct MechanismCase {
    const char* Name;
    std::vector<int32_t> Spans; // mm
    int32_t Left;
    int32_t Right;
    std::vector<std::pair<int, int32_t>> Hinges; // span, mm
    std::optional<int32_t> Expected;
};

void PrintTo(const MechanismCase& c, std::ostream* os) {
    *os << c.Name;
}

class MechanismTest : public ::testing::TestWithParam<MechanismCase> {};

TEST_P(MechanismTest, FirstHingeThatLetsTheBeamMove) {
    const MechanismCase& c = GetParam();
    TBeam beam = MakeBeam(c.Spans, c.Left, c.Right);
    for (const auto& [span, x] : c.Hinges) {
        AddHinge(beam, span, x);
    }
    EXPECT_EQ(FirstMechanismHinge(beam), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Beams, MechanismTest,
    ::testing::Values(
        MechanismCase{"SimpleSpan", {6000}, SupportHinge, SupportHinge, {{0, 3000}}, 1},
        MechanismCase{"Cantilever", {3000}, SupportFixed, SupportFree, {{0, 1000}}, 1},
        MechanismCase{"CantileverAtItsFixedEnd", {3000}, SupportFixed, SupportFree, {{0, 0}}, 1},
        MechanismCase{"CantileverAtItsFreeEnd", {3000}, SupportFixed, SupportFree, {{0, 3000}},
                      std::nullopt},
        MechanismCase{"ProppedCantileverWithOne", {6000}, SupportFixed, SupportHinge,
                      {{0, 2000}}, std::nullopt},
        MechanismCase{"ProppedCantileverWithTwo", {6000}, SupportFixed, SupportHinge,
                      {{0, 2000}, {0, 4000}}, 2},
        MechanismCase{"FixedBothEndsWithTwo", {6000}, SupportFixed, SupportFixed,
                      {{0, 2000}, {0, 4000}}, std::nullopt},
        MechanismCase{"FixedBothEndsWithThree", {6000}, SupportFixed, SupportFixed,
                      {{0, 2000}, {0, 4000}, {0, 3000}}, 3},
        MechanismCase{"OverThePinnedEnds", {6000}, SupportHinge, SupportHinge,
                      {{0, 0}, {0, 6000}}, std::nullopt},
        MechanismCase{"GerberBeam", {6000, 6000, 6000}, SupportHinge, SupportHinge,
                      {{1, 879}, {1, 5121}}, std::nullopt},
        MechanismCase{"ThirdHingeInTheMiddleSpan", {6000, 6000, 6000}, SupportHinge,
                      SupportHinge, {{1, 879}, {1, 5121}, {1, 3000}}, 3},
        MechanismCase{"TwoSpansHingeOverSupportAndInSpan", {5000, 5000}, SupportHinge,
                      SupportHinge, {{0, 5000}, {1, 2500}}, 2},
        MechanismCase{"TwoSpansOneInEach", {5000, 5000}, SupportHinge, SupportHinge,
                      {{0, 2500}, {1, 2500}}, 2},
        MechanismCase{"SameHingeTwice", {5000, 5000}, SupportHinge, SupportHinge,
                      {{0, 5000}, {1, 0}}, std::nullopt},
        MechanismCase{"OverhangOnAHinge", {1500, 5000}, SupportFree, SupportHinge,
                      {{0, 1500}}, 1},
        MechanismCase{"InsideAnOverhang", {5000, 1500}, SupportHinge, SupportFree,
                      {{1, 700}}, 1},
        MechanismCase{"SpanBesideOverhang", {1500, 5000, 5000}, SupportFree, SupportHinge,
                      {{1, 1000}}, std::nullopt},
        MechanismCase{"SecondHingeNamedInTableOrder", {6000}, SupportFixed, SupportHinge,
                      {{0, 4000}, {0, 2000}}, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

struct MechanismCauseCase {
    const char* Name;
    std::vector<int32_t> Spans; // mm
    int32_t Left;
    int32_t Right;
    std::vector<std::pair<int, int32_t>> Hinges; // span, mm
    std::vector<int32_t> CauseHinges;
    std::string Message;
};

void PrintTo(const MechanismCauseCase& c, std::ostream* os) {
    *os << c.Name;
}

class MechanismCauseTest : public ::testing::TestWithParam<MechanismCauseCase> {};

// The message names only the hinges that make the mechanism together, the spans that hold them,
// and what to do.
TEST_P(MechanismCauseTest, NamesTheHingesTheSpansAndWhatToDo) {
    const MechanismCauseCase& c = GetParam();
    TBeam beam = MakeBeam(c.Spans, c.Left, c.Right);
    for (const auto& [span, x] : c.Hinges) {
        AddHinge(beam, span, x);
    }
    const std::optional<MechanismCause> cause = FindMechanism(beam);
    ASSERT_TRUE(cause);
    EXPECT_EQ(cause->Hinges, c.CauseHinges);
    EXPECT_EQ(MechanismMessage(*cause), c.Message);
}

INSTANTIATE_TEST_SUITE_P(
    Beams, MechanismCauseTest,
    ::testing::Values(
        MechanismCauseCase{"OneHingeInASimpleSpan", {6000}, SupportHinge, SupportHinge,
                           {{0, 3000}}, {1},
                           "Шарнир 1 делает пролет 1 изменяемым: балка не может нести нагрузку. "
                           "Удалите или передвиньте этот шарнир либо замените крайнюю опору "
                           "заделкой."},
        // Over the middle support and inside the second span: the two together, both spans.
        MechanismCauseCase{"OverTheSupportAndInTheNextSpan", {5000, 5000}, SupportHinge,
                           SupportHinge, {{0, 5000}, {1, 2500}}, {1, 2},
                           "Шарниры 1 и 2 вместе делают пролеты 1 и 2 изменяемыми: балка не может "
                           "нести нагрузку. Удалите или передвиньте один из них либо замените "
                           "крайнюю опору заделкой."},
        // Only the hinges that make it are named: the first, in the span beside the fixed end,
        // leaves the beam stable with the other two and is not.
        MechanismCauseCase{"OnlyTheHingesThatMakeIt", {5000, 5000}, SupportFixed, SupportHinge,
                           {{0, 2500}, {1, 2500}, {1, 4000}}, {2, 3},
                           "Шарниры 2 и 3 вместе делают пролет 2 изменяемым: балка не может нести "
                           "нагрузку. Удалите или передвиньте один из них либо замените крайнюю "
                           "опору заделкой."},
        MechanismCauseCase{"TwoInOneSpan", {6000}, SupportFixed, SupportHinge,
                           {{0, 2000}, {0, 4000}}, {1, 2},
                           "Шарниры 1 и 2 вместе делают пролет 1 изменяемым: балка не может нести "
                           "нагрузку. Удалите или передвиньте один из них либо замените крайнюю "
                           "опору заделкой."},
        MechanismCauseCase{"OneInEachOfTwoSpans", {5000, 5000}, SupportHinge, SupportHinge,
                           {{0, 2500}, {1, 2500}}, {1, 2},
                           "Шарниры 1 и 2 вместе делают пролеты 1 и 2 изменяемыми: балка не может "
                           "нести нагрузку. Удалите или передвиньте один из них либо замените "
                           "крайнюю опору заделкой."},
        MechanismCauseCase{"ThreeInAFixedSpan", {6000}, SupportFixed, SupportFixed,
                           {{0, 2000}, {0, 4000}, {0, 3000}}, {1, 2, 3},
                           "Шарниры 1, 2 и 3 вместе делают пролет 1 изменяемым: балка не может "
                           "нести нагрузку. Удалите или передвиньте один из них либо замените "
                           "крайнюю опору заделкой."}),
    [](const auto& info) { return std::string(info.param.Name); });

// A mechanism gets no statics: nothing unwritten is read and nothing is a NaN.
TEST(MechanismMessageTest, MechanismGetsNoStatics) {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {1000});
    AddHinge(beam, 0, 2000);
    RunStatics(beam);
    EXPECT_EQ(beam.MaxAbsM, 0.0f);
    EXPECT_TRUE(beam.Spans[0].M.empty());
    EXPECT_TRUE(ComputeSupportReactions(beam).Supports.empty());
}

} // namespace
} // namespace balka
