// Bearing across the grain at the supports, by hand: sigma = 0.1 R / (b l) MPa for R in kg and
// b, l in cm, Nпред = 10 b l Rсм kg, l_треб = R / (b Rсм) mm; a reaction that does not press the
// beam onto its support needs no seat.
#include "design/BearingCheck.h"

#include "DesignTestSupport.h"
#include "design/DesignCalculation.h"
#include "design/SectionSelection.h"
#include "model/Numbers.h"
#include "statics/Statics.h"
#include "statics/StaticsTestBeam.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace balka {
namespace {

using test::ExpectClose;

struct BearingCase {
    const char* name;
    float reaction;                // kg
    std::optional<int32_t> length; // mm
    float widthCm;
    float strength; // MPa, Rсм
    TBearingVerdict verdict;
    double stress;   // MPa
    double capacity; // kg
    double required; // mm
    float shownRequired;
};

void PrintTo(const BearingCase& c, std::ostream* out) {
    *out << c.name;
}

class BearingCaseTest : public ::testing::TestWithParam<BearingCase> {};

TEST_P(BearingCaseTest, StressCapacityRequiredLengthAndVerdict) {
    const BearingCase& c = GetParam();
    TBeamCalc calc;
    calc.WidthCm = c.widthCm;
    calc.BearingStrength = c.strength;
    TSupportReactions reactions;
    TSupportReaction support;
    support.X = 6000;
    support.Design = c.reaction;
    // With every load on every span, as the reactions are without the arrangements.
    support.DesignMax = c.reaction;
    support.DesignMin = c.reaction;
    reactions.Supports = {TSupportReaction{}, support};
    PrepareBearings(calc, reactions, {std::nullopt, c.length});
    CheckBearings(calc);

    ASSERT_EQ(calc.Bearings.size(), 2u);
    const TBearingCalc& bearing = calc.Bearings[1];
    EXPECT_EQ(bearing.Support, 2);
    EXPECT_EQ(bearing.X, 6000);
    EXPECT_EQ(bearing.Length, c.length);
    EXPECT_EQ(bearing.Verdict, c.verdict);
    ExpectClose(bearing.Stress, c.stress);
    ExpectClose(bearing.Capacity, c.capacity);
    ExpectClose(bearing.Required, c.required);
    ExpectClose(bearing.Utilisation, c.strength > 0 && c.stress > 0 ? 100 * c.stress / c.strength
                                                                    : 0);
    EXPECT_EQ(RequiredLengthMm(bearing.Required), c.shownRequired);
    EXPECT_EQ(BearingFails(calc), c.verdict == TBearingVerdict::Failed);
}

// b = 9 cm (two elements of 45 mm); Rсм = 4.9 * 0.8 * 0.9 * 0.9 / 0.9 = 3.528 MPa
// (mд,1 = 0.8, mв = 0.9, mт = 1, mа = 0.9, γк/о = 0.9).
INSTANTIATE_TEST_SUITE_P(
    Supports, BearingCaseTest,
    ::testing::Values(
        // 0.1 * 2755 / (9 * 10) = 3.0611; 10 * 9 * 10 * 3.528 = 3175.2; 2755 / (9 * 3.528).
        BearingCase{"LongSeatPasses", 2755, 100, 9, 3.528f, TBearingVerdict::Passed,
                    0.1 * 2755 / 90, 3175.2, 2755 / (9 * 3.528), 87},
        // 0.1 * 2755 / (9 * 6) = 5.1019 > 3.528.
        BearingCase{"ShortSeatFails", 2755, 60, 9, 3.528f, TBearingVerdict::Failed,
                    0.1 * 2755 / 54, 1905.12, 2755 / (9 * 3.528), 87},
        // sigma = 0.1 * 4000 / (10 * 10) = 4 = Rсм: equality passes.
        BearingCase{"EqualityPasses", 4000, 100, 10, 4, TBearingVerdict::Passed, 4, 4000, 100,
                    100},
        BearingCase{"NoLengthGivesTheRequiredOnly", 2755, std::nullopt, 9, 3.528f,
                    TBearingVerdict::NotGiven, 0, 0, 2755 / (9 * 3.528), 87},
        // An end lifted by its neighbour's load: the support holds the beam down.
        BearingCase{"NegativeReactionNeedsNoSeat", -120, 100, 9, 3.528f,
                    TBearingVerdict::NoSeatNeeded, 0, 0, 0, 0},
        BearingCase{"ReactionWithinTheToleranceOfZero", 0.0004f, std::nullopt, 9, 3.528f,
                    TBearingVerdict::NoSeatNeeded, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<BearingCase>& info) { return info.param.name; });

TEST(RequiredLengthTest, RoundsUpToWholeMillimetresButNotTheNoiseOfAWholeOne) {
    EXPECT_EQ(RequiredLengthMm(61.2f), 62);
    EXPECT_EQ(RequiredLengthMm(62.0f), 62);
    EXPECT_EQ(RequiredLengthMm(62.0004f), 62);
    EXPECT_EQ(RequiredLengthMm(62.01f), 63);
    EXPECT_EQ(RequiredLengthMm(0), 0);
}

// R = 240 kg at each end of the hand span, mд,1 = 0.8.
using BearingDesignTest = test::HandSpanTest;

TEST_F(BearingDesignTest, CalculationChecksEverySupportAndWritesItsLines) {
    // Support 1 on a 5 mm seat: sigma = 0.1 * 240 / (10 * 0.5) = 4.8 > Rсм = 4.9 * 0.8 = 3.92,
    // Nпред = 10 * 10 * 0.5 * 3.92 = 196 kg; support 2 without a length: 240 / (10 * 3.92) =
    // 6.12 mm, at least 7.
    input.BearingLengths = {5};
    RunStatics(beam);
    const TDesignOutcome outcome = RunDesignCalculation(beam, calc, input);
    ASSERT_EQ(outcome.Status, TDesignStatus::Done);
    ExpectClose(calc.BearingStrengthNorm, 4.9);
    ExpectClose(calc.BearingStrength, 3.92);
    ASSERT_EQ(calc.Bearings.size(), 2u);
    ExpectClose(calc.Bearings[0].Reaction, 240);
    ExpectClose(calc.Bearings[0].Stress, 4.8);
    ExpectClose(calc.Bearings[0].Capacity, 196);
    EXPECT_EQ(calc.Bearings[0].Verdict, TBearingVerdict::Failed);
    EXPECT_EQ(calc.Bearings[1].X, 4000);
    EXPECT_EQ(calc.Bearings[1].Verdict, TBearingVerdict::NotGiven);
    ExpectClose(calc.Bearings[1].Required, 240 / 39.2);
    EXPECT_FALSE(calc.AllChecksPassed);

    ASSERT_EQ(outcome.Lines.size(), 8u);
    EXPECT_EQ(outcome.Lines[4].Text, "");
    EXPECT_EQ(outcome.Lines[5].Text, "Проверка на смятие на опорах");
    EXPECT_EQ(outcome.Lines[5].Style, TResultStyle::SpanHeading);
    EXPECT_EQ(outcome.Lines[6].Text,
              "Опора 1: N > Nпред, 240 > 196 [кг], проверка на смятие не выполняется, "
              "требуется не менее 7 мм.");
    EXPECT_EQ(outcome.Lines[6].Style, TResultStyle::Failed);
    EXPECT_EQ(outcome.Lines[7].Text, "Опора 2: длина опирания не задана, требуется не менее 7 мм.");
    EXPECT_EQ(outcome.Lines[7].Style, TResultStyle::Normal);
}

TEST_F(BearingDesignTest, LengthsNotGivenFailNothing) {
    RunStatics(beam);
    const TDesignOutcome outcome = RunDesignCalculation(beam, calc, input);
    ASSERT_EQ(outcome.Status, TDesignStatus::Done);
    EXPECT_TRUE(calc.AllChecksPassed);
    input.BearingLengths = {10, 10};
    RunStatics(beam);
    const TDesignOutcome seated = RunDesignCalculation(beam, calc, input);
    // 0.1 * 240 / (10 * 1) = 2.4 < 3.92; Nпред = 392 kg.
    EXPECT_TRUE(calc.AllChecksPassed);
    EXPECT_EQ(seated.Lines.back().Text,
              "Опора 2: N < Nпред, 240 < 392 [кг], проверка на смятие выполняется.");
}

TEST_F(BearingDesignTest, LiftedEndSaysItNeedsNoSeat) {
    // A 2 m back span and a 3 m cantilever with 500 kg at its tip: the left end is pulled down,
    // R1 = -500 * 3 / 2 = -750 kg, R2 = 1250 kg.
    beam = statics_test::MakeBeam({2000, 3000}, SupportHinge, SupportFree);
    statics_test::AddPointLoad(beam, 1, {500, 1, 1}, 3000);
    beam.SchemeReady = true;
    input.BearingLengths = {50, 50};
    RunStatics(beam);
    const TDesignOutcome outcome = RunDesignCalculation(beam, calc, input);
    ASSERT_EQ(outcome.Status, TDesignStatus::Done);
    ASSERT_EQ(calc.Bearings.size(), 2u);
    ExpectClose(calc.Bearings[0].Reaction, -750);
    EXPECT_EQ(calc.Bearings[0].Verdict, TBearingVerdict::NoSeatNeeded);
    EXPECT_EQ(calc.Bearings[0].Required, 0);
    ExpectClose(calc.Bearings[1].Reaction, 1250);
    EXPECT_EQ(calc.Bearings[1].X, 2000);
    EXPECT_EQ(outcome.Lines[outcome.Lines.size() - 2].Text,
              "Опора 1: реакция R = -750 [кг] не прижимает балку к опоре, смятия нет, длина "
              "опирания не требуется.");
}

// With the arrangements of temporary loads the seat carries the largest design reaction over
// them, not the all-loaded one.
TEST(BearingReactionTest, TheLargestOverTheArrangementsIsCarried) {
    TSupportReaction support;
    support.Design = 2435.4f;
    support.DesignMax = 2597.4f;
    support.DesignMin = 491.4f;
    EXPECT_EQ(LargestDesignReaction(support), 2597.4f);
}

} // namespace
} // namespace balka
