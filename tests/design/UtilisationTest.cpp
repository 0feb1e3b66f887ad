// Shares of the limits: every check's share against its own two numbers, the figures as they
// are written, the names of the checks and the largest share in the status bar.
#include "design/Utilisation.h"

#include "DesignTestSupport.h"
#include "design/DesignCalculation.h"
#include "model/Numbers.h"
#include "statics/Statics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace balka {
namespace {

using test::ExpectClose;

// Tests the utilisation shares of the design results. FormatUtilisation turns a percent and a
// failed flag into the figure shown, UtilisationBarShare turns a percent into a bar fill, and
// UtilisationPercent divides the actual value by its limit. The CheckSharesTest fixture builds a
// two-span beam with two holes in SetUp, then runs the statics before the design calculation,
// because the design reads the forces the statics fill in. Every test of that fixture reads the
// same outcome lines and calc. The status text is checked both on that outcome and on hand-made
// lines.
struct FigureCase {
    // Used as the test's name by the generator at the end of the instantiation, so each value must
    // be unique and a valid test-name identifier.
    const char* Name;
    // A share in percent, as UtilisationPercent returns it; it may be negative, infinite or NaN.
    float Percent;
    // With Failed set, a share that would round to 100 is written as "> 100" (100.2 → "> 100"),
    // while 143.6 is still written as "144".
    bool Failed;
    const char* Text;
};

class UtilisationFigureTest : public ::testing::TestWithParam<FigureCase> {};

// Shares are rounded to the nearest whole percent, with halves going up: 87.4 → "87" and 86.5 →
// "87".
TEST_P(UtilisationFigureTest, IsWrittenAsAWholePercent) {
    EXPECT_EQ(FormatUtilisation(GetParam().Percent, GetParam().Failed), GetParam().Text);
}

// The cases walk the whole range. Six digits is the widest figure written (999999.4 → "999999").
// Anything past it, up to FLT_MAX, is clamped to "> 999999", and large negatives to "< -999999".
// Infinity is written "∞" and NaN "—".
INSTANTIATE_TEST_SUITE_P(
    Figures, UtilisationFigureTest,
    ::testing::Values(FigureCase{"Typical", 87.4f, false, "87"},
                      FigureCase{"RoundsUp", 86.5f, false, "87"},
                      FigureCase{"AtTheLimit", 100.0f, false, "100"},
                      FigureCase{"JustBelowRoundsTo100", 99.7f, false, "100"},
                      FigureCase{"JustAboveFailsVisibly", 100.2f, true, "> 100"},
                      FigureCase{"WellAbove", 143.6f, true, "144"},
                      FigureCase{"Nothing", 0.0f, false, "0"},
                      FigureCase{"WidestFigure", 999999.4f, true, "999999"},
                      // Beyond six digits the figure only says how far the check fails; a
                      // share beyond the whole numbers once came out as -9223372036854775808.
                      FigureCase{"BeyondSixDigits", 999999.6f, true, "> 999999"},
                      FigureCase{"BeyondTheWholeNumbers", 1e20f, true, "> 999999"},
                      FigureCase{"LargestFloat", std::numeric_limits<float>::max(), true,
                                 "> 999999"},
                      FigureCase{"FarBelowZero", -1e20f, false, "< -999999"},
                      FigureCase{"NoNetSection", std::numeric_limits<float>::infinity(), true,
                                 "∞"},
                      FigureCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), true,
                                 "—"}),
    [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.Name); });

// The fill is the percent over 100, clamped to [0, 1]: 87 → 0.87, while 143.6 and infinity → 1.
// NaN gives 0, so an undefined share draws an empty bar.
TEST(UtilisationBarTest, FillsUpToTheLimitAndStopsThere) {
    EXPECT_FLOAT_EQ(UtilisationBarShare(87.0f), 0.87f);
    EXPECT_EQ(UtilisationBarShare(0.0f), 0.0f);
    EXPECT_EQ(UtilisationBarShare(143.6f), 1.0f);
    EXPECT_EQ(UtilisationBarShare(std::numeric_limits<float>::infinity()), 1.0f);
    EXPECT_EQ(UtilisationBarShare(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

// The share is 100 · actual / limit: 240 / 6400 → 3.75 and 30 / 20 → 150. A zero limit gives 0
// when the actual value is also 0 and infinity otherwise, and a NaN actual value stays NaN.
TEST(UtilisationPercentTest, IsActualOverLimit) {
    ExpectClose(UtilisationPercent(240, 6400), 3.75);
    ExpectClose(UtilisationPercent(30, 20), 150);
    EXPECT_EQ(UtilisationPercent(0, 0), 0.0f);
    EXPECT_TRUE(std::isinf(UtilisationPercent(5, 0)));
    EXPECT_TRUE(std::isnan(UtilisationPercent(std::numeric_limits<float>::quiet_NaN(), 5)));
}

// SetUp runs before each test, so every test sees a freshly calculated beam and its outcome lines.
class CheckSharesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fixes the decimal separator before anything is formatted, so the texts compared below do
        // not depend on an earlier setting.
        SetDecimalSeparator(',');
        // Two 4 m spans under 300 kg/m with a hole in the first, and a section of 60 x 240 mm.
        beam = test::BeamOfSpans({4000, 4000});
        beam.Spans[0].Loads.push_back(test::DistributedLoad(300, 4000, 1.2f, 1));
        beam.Spans[1].Loads.push_back(test::DistributedLoad(300, 4000, 1.2f, 1));
        // The count is set by hand to match the two loads pushed above; it is not taken from the
        // vectors here.
        beam.LoadCount = 2;
        TWeak hole;
        hole.Diameter = 40;
        hole.OffsetX = 1000;
        hole.OffsetY = 120;
        hole.ZoneStart = 800;
        hole.ZoneEnd = 1200;
        beam.Spans[0].Weaks.push_back(hole);
        // The same TWeak is reused for the second hole: only the diameter, position and zone
        // change, and OffsetY 120 stays at mid-height of the 240 mm section.
        hole.Diameter = 200;
        hole.OffsetX = 2000;
        hole.ZoneStart = 1700;
        hole.ZoneEnd = 2300;
        beam.Spans[0].Weaks.push_back(hole);
        // Set by hand like LoadCount, to match the two holes in span 1.
        beam.HoleCount = 2;
        beam.SchemeReady = true;
        input.Width = 60;
        input.Height = 240;
        input.Material = TMaterialValues{30, 3, 14000};
        // The statics must come first, since RunDesignCalculation works on the forces they leave
        // in the beam.
        RunStatics(beam);
        outcome = RunDesignCalculation(beam, calc, input);
    }

    // The line whose check has this name.
    const TResultLine& Line(const std::string& check) const {
        // A linear search by check name. On a miss it records a failure and returns the first
        // line, so the caller still gets a reference; this needs Lines to be non-empty.
        for (const TResultLine& line : outcome.Lines) {
            if (line.Check == check) {
                return line;
            }
        }
        ADD_FAILURE() << "no line of " << check;
        return outcome.Lines.front();
    }

    TBeam beam;
    TBeamCalc calc;
    TDesignInput input;
    TDesignOutcome outcome;
};

// Each share must be 100 · actual / capacity of its own check, and the result line of that check
// must carry the same number. A pair of numbers swapped between checks would fail here.
TEST_F(CheckSharesTest, EveryCheckUsesItsOwnTwoNumbers) {
    ASSERT_EQ(outcome.Status, TDesignStatus::Done);
    ExpectClose(calc.MomentUtilisation, 100.0 * calc.MaxMoment / calc.MomentCapacity);
    ExpectClose(calc.ShearUtilisation, 100.0 * calc.MaxShear / calc.ShearCapacity);
    ExpectClose(*Line("момент").Utilisation, calc.MomentUtilisation);
    ExpectClose(*Line("поперечная сила").Utilisation, calc.ShearUtilisation);
    for (size_t i = 0; i < 2; ++i) {
        const TSpanCalc& span = calc.SpanCalcs[i];
        // Span names in the check lines are counted from 1, hence i + 1.
        const std::string number = std::to_string(i + 1);
        ExpectClose(span.StabilityUtilisation, 100.0 * span.Stress / span.StressLimit);
        ExpectClose(span.DeflectionUtilisation, 100.0 * span.Deflection / span.DeflectionLimit);
        ExpectClose(*Line("устойчивость, пролет " + number).Utilisation,
                    span.StabilityUtilisation);
        ExpectClose(*Line("прогиб, пролет " + number).Utilisation, span.DeflectionUtilisation);
    }
    // Only the small hole gets moment and shear shares; the large one is too weak and gets the
    // net-area check instead.
    const TWeak& small = beam.Spans[0].Weaks[0];
    ASSERT_FALSE(small.TooWeak);
    ExpectClose(small.MomentUtilisation, 100.0 * small.ZoneMaxM / small.MomentCapacity);
    ExpectClose(small.ShearUtilisation, 100.0 * small.ZoneMaxQ / small.ShearCapacity);
    ExpectClose(*Line("момент, ослабление 1").Utilisation, small.MomentUtilisation);
    ExpectClose(*Line("поперечная сила, ослабление 1").Utilisation, small.ShearUtilisation);
}

// A 200 mm hole at mid-height of a 60 x 240 mm section leaves two 2 cm strips, 24 cm2, where the
// rules ask for half the gross 144 cm2.
TEST_F(CheckSharesTest, TooWeakHoleUsesTheNetAreaRule) {
    const TWeak& large = beam.Spans[0].Weaks[1];
    ASSERT_TRUE(large.TooWeak);
    // The required 72 cm2 over the 24 cm2 left gives 300 %.
    ExpectClose(large.AreaUtilisation, 100.0 * 72 / 24);
    const TResultLine& line = Line("сечение нетто, ослабление 2");
    EXPECT_EQ(line.Text, "Отверстие имеет недопустимо большие размеры.");
    EXPECT_EQ(line.Style, TResultStyle::Failed);
    ExpectClose(*line.Utilisation, large.AreaUtilisation);
}

// Only lines whose text states a result, a check ("проверка") or the hole message ("Отверстие"),
// carry a share and a check name; every other line carries neither.
TEST_F(CheckSharesTest, HeadingsAndEmptyLinesCarryNoShare) {
    for (const TResultLine& line : outcome.Lines) {
        const bool states = line.Text.find("проверка") != std::string::npos ||
                            line.Text.find("Отверстие") != std::string::npos;
        EXPECT_EQ(line.Utilisation.has_value(), states) << line.Text;
        EXPECT_EQ(line.Check.empty(), !states) << line.Text;
    }
}

TEST_F(CheckSharesTest, TheStatusNamesTheLargestShare) {
    // The too weak hole's 300 % is the largest.
    EXPECT_EQ(CalculatedStatusText(outcome.Lines),
              "Статус - готов отчет, наибольшее использование 300 % (сечение нетто, "
              "ослабление 2)");
}

// The heading line "Пролет 2" has no share and is passed over, so 87.2, shown as 87, is named
// first. Once that line gets a failed 100 it is the largest and is written "> 100". An empty list
// gives the status with no share at all.
TEST(LargestUtilisationTest, NamesTheLargestAndPrefersAFailingTie) {
    std::vector<TResultLine> lines(3);
    lines[0].Utilisation = 40;
    lines[0].Check = "момент";
    lines[1].Utilisation = 87.2f;
    lines[1].Check = "прогиб, пролет 1";
    lines[2].Text = "Пролет 2";
    EXPECT_EQ(CalculatedStatusText(lines),
              "Статус - готов отчет, наибольшее использование 87 % (прогиб, пролет 1)");
    lines[2].Utilisation = 100.0f;
    lines[2].Check = "устойчивость, пролет 2";
    lines[2].Style = TResultStyle::Failed;
    EXPECT_EQ(CalculatedStatusText(lines),
              "Статус - готов отчет, наибольшее использование > 100 % (устойчивость, пролет 2)");
    EXPECT_EQ(CalculatedStatusText({}), "Статус - готов отчет");
}

} // namespace
} // namespace balka
